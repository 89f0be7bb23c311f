// RIFF "WAVE" with one "fmt " chunk (PCM, 1 channel, 16 bits) and one
// "data" chunk; all fields little-endian.
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "res/safefile.h"

namespace {

void put(std::vector<unsigned char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back((unsigned char)(v >> (8 * i)));
}

void tag(std::vector<unsigned char>& out, const char* t) { out.insert(out.end(), t, t + 4); }

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    uint32_t data = (uint32_t)samples.size() * 2;
    std::vector<unsigned char> out;
    tag(out, "RIFF");
    put(out, 36 + data, 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);              // PCM
    put(out, 1, 2);              // mono
    put(out, (uint32_t)rate, 4);
    put(out, (uint32_t)rate * 2, 4);
    put(out, 2, 2);              // bytes per frame
    put(out, 16, 2);
    tag(out, "data");
    put(out, data, 4);
    for (float s : samples) {
        long v = std::lround(s * 32767.0);
        v = v < -32768 ? -32768 : v > 32767 ? 32767 : v;
        put(out, (uint32_t)(int16_t)v, 2);
    }
    return writeFileSafely(path.c_str(), out.data(), (long)out.size()) == 0;
}
