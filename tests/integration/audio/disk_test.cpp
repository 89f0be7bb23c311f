// Music started through the player reaches the audio output: SDL's disk
// driver writes the mixed stream to a file, which is then measured.
#include "audio/music.h"
#include "audio/sound.h"
#include "res/zda.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "unit/audio/fixtures.h"

namespace {

const std::string rawFile = std::string(G3_BUILD_DIR) + "/audio-disk-test.raw";

// The output's rate, which every SDL keeps: sdl12-compat takes a lower one
// from the game and resamples it up to 44100 Hz on its way to the device,
// so the file would not be at the rate the player renders.
constexpr int RATE = 44100;

// Runs in a process of its own: the audio driver is chosen at SDL_Init.
[[noreturn]] void playToDisk(ModPlugFile* (*load)(), int loops) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || MP_OpenAudio(RATE, AUDIO_S16LSB, 2, 1024) != 0) {
        fprintf(stderr, "no disk audio: %s", SDL_GetError());
        exit(2);
    }
    // Hold the mixer while starting so the file holds little silence before the music.
    SDL_LockAudio();
    ModPlugFile* module = load();
    if (module) MP_PlayMusic(module, loops);
    SDL_UnlockAudio();
    if (!module) exit(3);
    for (int ms = 0; MP_PlayingMusic() && ms < 20000; ms++) SDL_Delay(1);
    int stillPlaying = MP_PlayingMusic();
    MP_HaltMusic();
    MP_FreeMusic(module);
    Mix_CloseAudio();
    SDL_Quit();
    exit(stillPlaying ? 4 : 0);
}

struct Measured {
    long frames = 0;     // stereo frames in the file
    long loud = 0;       // frames from the first to the last one above the noise floor
    int peak = 0;
};

Measured measure() {
    std::ifstream in(rawFile, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int16_t* s = (const int16_t*)bytes.data();
    Measured m;
    m.frames = (long)(bytes.size() / 4);
    long first = -1, last = -1;
    for (long f = 0; f < m.frames; f++) {
        int a = std::max(std::abs((int)s[2 * f]), std::abs((int)s[2 * f + 1]));
        m.peak = std::max(m.peak, a);
        if (a > 64) {
            if (first < 0) first = f;
            last = f;
        }
    }
    m.loud = first < 0 ? 0 : last - first + 1;
    return m;
}

ModPlugFile* fixtureModule() {
    fixture::Bytes data = fixture::tinyModule();
    return MP_LoadMusic(data.data(), (int)data.size());
}

ModPlugFile* gameJingle() {
    openArchives();
    return loadMusic(MUSIC_JINGLE);
}

TEST(DiskAudio, MusicFromThePlayerReachesTheOutput) {
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    struct Case { const char* what; ModPlugFile* (*load)(); int loops; double minLoud, maxLoud; };
    // The fixture sounds for the first half of its 0.48 s pass, so two
    // passes sound from the start of the first to the middle of the second.
    for (Case c : {Case{"fixture, two passes", fixtureModule, 2, 0.6, 1.1},
                   Case{"the game's jingle", gameJingle, 1, 2.0, 4.0}}) {
        std::remove(rawFile.c_str());
        EXPECT_EXIT(playToDisk(c.load, c.loops), ::testing::ExitedWithCode(0), "") << c.what;
        Measured m = measure();
        EXPECT_GT(m.peak, 4000) << c.what;
        EXPECT_GT(m.loud, RATE * c.minLoud) << c.what;
        EXPECT_LT(m.loud, RATE * c.maxLoud) << c.what;
    }
    std::remove(rawFile.c_str());
}

}  // namespace
