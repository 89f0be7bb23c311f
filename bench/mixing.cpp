// One second of the game's sound, as the audio callback makes it: every
// tune of the music archive rendered through the music hook in the
// device's 1024-frame buffers at 22050 Hz, 16-bit stereo, with two sound
// effects mixed over it the way SDL_mixer mixes its channels (SDL_MixAudio
// at the effect volume).
//   bench_mixing          time of one second of each tune
//   bench_mixing --once   one second of each tune, untimed, each counted
//                         alone (probe.h) and named mixing
// Run from the build directory, where ./data lies.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "res/zda.h"
#include "probe.h"

namespace {

constexpr int RATE = 22050;
constexpr int BUFFER = 1024 * 4;   // bytes: 1024 stereo 16-bit frames
constexpr int EFFECTS = 2;

void oneSecond(ModPlugFile* module, const std::vector<Uint8>& effect, Uint8* out) {
    for (int done = 0; done < RATE * 4; done += BUFFER) {
        memset(out, 0, BUFFER);
        MP_HookMusic(module, out, BUFFER);
        for (int e = 0; e < EFFECTS; e++) SDL_MixAudio(out, effect.data() + e * BUFFER, BUFFER, _sfx_volume_);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool timing = !(argc == 2 && strcmp(argv[1], "--once") == 0);
    openArchives();
    std::vector<Uint8> effect(EFFECTS * BUFFER);
    unsigned seed = 1;
    for (Uint8& b : effect) b = (Uint8)((seed = seed * 1103515245u + 12345u) >> 16);
    std::vector<Uint8> out(BUFFER);
    if (timing) printf("one second of music and %d effects, 22050 Hz 16-bit stereo:\n", EFFECTS);
    for (int id = 0; id < MUSIC_COUNT; id++) {
        ModPlugFile* module = loadMusic(id);
        if (!module) return 1;
        auto t0 = std::chrono::steady_clock::now();
        if (timing)
            oneSecond(module, effect, out.data());
        else
            probe("mixing", [&] { oneSecond(module, effect, out.data()); });
        auto t1 = std::chrono::steady_clock::now();
        if (timing) printf("  %-20s %8.1f us\n", musix[id], std::chrono::duration<double, std::micro>(t1 - t0).count());
        ModPlug_Unload(module);
    }
    closeArchives();
    return 0;
}
