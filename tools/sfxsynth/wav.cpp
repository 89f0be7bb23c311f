// Mono 16-bit WAV files of the synthesized effects.
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "../common/wav_file.h"
#include "res/safefile.h"

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::vector<unsigned char> out = wavHeader(1, rate, (uint32_t)samples.size() * 2);
    for (float s : samples) {
        long v = std::lround(s * 32767.0);
        // A sample of 1.0 becomes 32767 and -1.0 becomes -32767. Louder ones are clamped before
        // the 16-bit cast, which would otherwise wrap them: 1.5 gives 49151, held to 32767.
        v = v < -32768 ? -32768 : v > 32767 ? 32767 : v;
        putLE(out, (uint32_t)(int16_t)v, 2);
    }
    return writeFileSafely(path.c_str(), out.data(), (long)out.size()) == 0;
}
