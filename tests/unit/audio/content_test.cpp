// The game's modules from ./data/music.zda played through the player one
// callback at a time, with no audio device: the test plays the mixer.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "res/zda.h"

namespace {

// Loads the real modules and drains each one by calling the player's hook until it reports that it
// has stopped. The number of buffers times the length of a buffer gives the playing time, which is
// held against a range for each id and the library's own length. SetUp() resets the player's
// shared globals before it opens the archives, and the tests release each module with stopMusic().
constexpr int BUFFER = 4096;                          // bytes: 1024 stereo frames
// About 46 ms, valid only with the 22050 Hz and two channels that SetUp() sets.
constexpr double CALLBACK_SECONDS = 1024.0 / 22050;   // one buffer of music

struct Pass {
    int callbacks = 0;   // until the player stopped
    double rms = 0;      // over the whole pass, 0..32767
};

struct Modules : ::testing::Test {
    std::vector<int16_t> out = std::vector<int16_t>(BUFFER / 2);
    void SetUp() override {
        mp_music = nullptr;
        mp_volume = mp_fade = 128;
        mpFrequency = 22050;
        mpChannels = 2;
        mpSilent = 0;
        openArchives();
    }
    void TearDown() override { closeArchives(); }
    void callback(ModPlugFile* m) {
        // Samples the hook leaves unwritten then count as silence, not as the previous buffer
        // again.
        std::fill(out.begin(), out.end(), 0);
        MP_HookMusic(m, (Uint8*)out.data(), BUFFER);
    }
    Pass play(ModPlugFile* m, int loops) {
        Pass p;
        double sum = 0;
        MP_PlayMusic(m, loops);
        // The cap is about 77 minutes of music, so a module that never ends fails its length check
        // and does not hang the test.
        while (MP_PlayingMusic() && p.callbacks < 100000) {
            callback(m);
            for (int16_t s : out) sum += (double)s * s;
            p.callbacks++;
        }
        // If the player never started, this is 0/0, a NaN, and the loudness check fails as it
        // should.
        p.rms = std::sqrt(sum / ((double)p.callbacks * out.size()));
        return p;
    }
};

TEST_F(Modules, EachPlaysOncePerPassForItsIntendedLength) {
    struct Case { int id; double minSeconds; double maxSeconds; };
    std::vector<Case> cases = {{MUSIC_TITLE, 20, 300}};
    for (int id = 1; id <= 10; id++) cases.push_back({id, 60, 300});
    cases.push_back({MUSIC_LEVELCOMPLETE, 4, 6});
    cases.push_back({MUSIC_JINGLE, 2, 4});
    for (Case c : cases) {
        ModPlugFile* m = loadMusic(c.id);
        ASSERT_NE(m, nullptr) << musix[c.id];
        Pass p = play(m, 1);
        double seconds = p.callbacks * CALLBACK_SECONDS;
        EXPECT_GE(seconds, c.minSeconds) << musix[c.id];
        EXPECT_LE(seconds, c.maxSeconds) << musix[c.id];
        // The library's own length agrees, so no jump makes it play on.
        EXPECT_NEAR(seconds, ModPlug_GetLength(m) / 1000.0, 1.5) << musix[c.id];
        EXPECT_GT(p.rms, 500) << musix[c.id] << " is close to silent";
        stopMusic(m);
    }
}

TEST_F(Modules, TheJinglePlaysTwiceAndEndlessTitleMusicStartsOver) {
    ModPlugFile* jingle = loadMusic(MUSIC_JINGLE);
    ASSERT_NE(jingle, nullptr);
    int once = play(jingle, 1).callbacks;
    EXPECT_EQ(play(jingle, 2).callbacks, 2 * once);
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
    stopMusic(jingle);

    ModPlugFile* title = loadMusic(MUSIC_TITLE);
    ASSERT_NE(title, nullptr);
    int pass = play(title, 1).callbacks;
    MP_PlayMusic(title, -1);
    callback(title);
    std::vector<int16_t> first = out;
    for (int again = 0; again < 2; again++) {
        // The opening callback is already done, so pass - 1 more complete the pass and the next
        // one opens the following pass.
        for (int i = 1; i < pass; i++) callback(title);
        callback(title);
        EXPECT_EQ(out, first) << "pass " << again + 2 << " starts where the first did";
    }
    EXPECT_EQ(MP_PlayingMusic(), 1);
    stopMusic(title);
}

}  // namespace
