// The music player driven callback by callback on a module built here,
// with no audio device: the test plays the mixer's part.
#include "audio/music.h"

#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "unit/audio/fixtures.h"

namespace {

// Measures the player in callbacks: each call of the hook asks for one buffer, so lengths and
// fades can be checked by counting, with no real time passing. The fixture sets the player's
// globals before it loads the module, because rate and channels are taken at load. Tests start the
// music through the MP_ calls, drain it with callback(), and then look at the samples, the hook
// data held by SDL_mixer and the fade globals.
constexpr int BUFFER = 4096;   // bytes: 1024 stereo 16-bit frames, as at start-up

struct Player : ::testing::Test {
    ModPlugFile* module = nullptr;
    std::vector<int16_t> out = std::vector<int16_t>(BUFFER / 2);

    void SetUp() override {
        mp_music = nullptr;
        mp_volume = mp_fade = 128;
        mp_delta = 0;
        mpFrequency = 22050;
        mpChannels = 2;
        mpSilent = 0;
        fixture::Bytes m = fixture::tinyModule();
        module = MP_LoadMusic(m.data(), (int)m.size());
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override {
        // Halting comes first so that the hook is not left pointing at a freed module.
        MP_HaltMusic();
        MP_FreeMusic(module);
    }
    // One audio callback into a buffer the mixer cleared.
    void callback() {
        std::fill(out.begin(), out.end(), 0);
        MP_HookMusic(module, (Uint8*)out.data(), BUFFER);
    }
    // Callbacks until the music stops, at most cap.
    int callbacksUntilStopped(int cap = 2000) {
        int n = 0;
        // The cap keeps endless music, or a player that fails to stop, from hanging the test.
        while (MP_PlayingMusic() && n < cap) {
            callback();
            n++;
        }
        return n;
    }
    int peak() const {
        int p = 0;
        // Widened to int first, since 32768, the magnitude of the lowest sample, does not fit in
        // int16_t.
        for (int16_t s : out) p = std::max(p, std::abs((int)s));
        return p;
    }
};

TEST_F(Player, PlaysTheAskedNumberOfPassesThenDetaches) {
    MP_PlayMusic(module, 1);
    EXPECT_EQ(Mix_GetMusicHookData(), module);
    // 8 rows of 3 ticks at 0.02 s make 0.48 s, a little over 10 buffers: 11 with the partly filled
    // one, then the empty read, so about 12.
    int onePass = callbacksUntilStopped();
    ASSERT_GT(onePass, 5);   // about 0.5 s of music in 46 ms buffers, plus the read of 0 bytes
    ASSERT_LT(onePass, 20);
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);

    struct Case { int loops; int passes; };
    // Zero loops plays one pass, the same as 1. Each pass ends with its own empty read, so the
    // counts are exact multiples of onePass.
    for (Case c : {Case{0, 1}, Case{2, 2}, Case{3, 3}}) {
        MP_PlayMusic(module, c.loops);
        EXPECT_EQ(MP_PlayingMusic(), 1) << "loops " << c.loops;
        EXPECT_EQ(callbacksUntilStopped(), c.passes * onePass) << "loops " << c.loops;
        EXPECT_EQ(MP_PlayingMusic(), 0);
        EXPECT_EQ(Mix_GetMusicHookData(), nullptr) << "loops " << c.loops;
    }
}

TEST_F(Player, EndlessMusicRestartsFromItsBeginning) {
    MP_PlayMusic(module, 1);
    callback();
    std::vector<int16_t> first = out;
    ASSERT_GT(peak(), 1000);
    // The 1 is the callback already spent on capturing the first buffer.
    int onePass = 1 + callbacksUntilStopped();

    MP_PlayMusic(module, -1);
    for (int pass = 0; pass < 5; pass++) {
        callback();
        EXPECT_EQ(out, first) << "pass " << pass;
        for (int i = 1; i < onePass; i++) callback();
        EXPECT_EQ(peak(), 0) << "the pass ends with a read of nothing";
    }
    EXPECT_EQ(MP_PlayingMusic(), 1);
    EXPECT_EQ(mpLoops, -1);
}

TEST_F(Player, SettingsAreAppliedAtLoadAndAtEveryStart) {
    MP_PlayMusic(module, 1);
    int at22050 = callbacksUntilStopped();

    // libmodplug takes the rate and the channels when a module is loaded.
    mpFrequency = 11025;
    mpChannels = 1;
    fixture::Bytes m = fixture::tinyModule();
    ModPlugFile* slow = MP_LoadMusic(m.data(), (int)m.size());
    ASSERT_NE(slow, nullptr);
    ModPlug_Settings s;
    ModPlug_GetSettings(&s);
    EXPECT_EQ(s.mFrequency, 11025);
    EXPECT_EQ(s.mChannels, 1);
    EXPECT_EQ(s.mBits, 16);
    EXPECT_EQ(s.mLoopCount, 0) << "the player loops, never the library";
    // callback() works on the module member, so the slow module has to take its place while it
    // plays.
    std::swap(module, slow);
    MP_PlayMusic(module, 1);
    int at11025Mono = callbacksUntilStopped();
    // A buffer of mono frames at half the rate lasts four times as long.
    EXPECT_NEAR(at11025Mono - 1, (at22050 - 1) / 4.0, 1);
    // Swapped back so that TearDown() frees the original and the slow one is freed here.
    std::swap(module, slow);
    MP_FreeMusic(slow);

    mpFrequency = 22050;
    mpChannels = 2;
    mpFlags = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_REVERB;
    mpReverbDepth = 30;
    mpResamplingMode = MODPLUG_RESAMPLE_SPLINE;
    MP_PlayMusic(module, 1);
    ModPlug_GetSettings(&s);
    EXPECT_EQ(s.mFlags, mpFlags);
    EXPECT_EQ(s.mReverbDepth, 30);
    EXPECT_EQ(s.mResamplingMode, MODPLUG_RESAMPLE_SPLINE);
    // SetUp() does not touch these three globals, so the values set above would carry over into
    // later tests of the same process.
    mpFlags = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION;
    mpReverbDepth = 0;
    mpResamplingMode = MODPLUG_RESAMPLE_LINEAR;
}

TEST_F(Player, FadeInStepsOncePerCallbackUntilTheVolume) {
    MP_FadeInMusic(module, -1, 300);
    EXPECT_EQ(mp_fade, 1);
    EXPECT_EQ(mp_delta, 1);
    ASSERT_EQ(MP_PlayingMusic(), 1);
    // Starting from 1, 126 callbacks bring the fade to 127 and one more to 128, about 5.9 s of
    // music in all.
    for (int i = 1; i <= 126; i++) {
        callback();
        ASSERT_EQ(mp_fade, 1 + i);
    }
    callback();
    EXPECT_EQ(mp_fade, 128);
    callback();
    EXPECT_EQ(mp_fade, 128) << "the fade stops at the target";
}

TEST_F(Player, SettingTheVolumeDuringAFadeInEndsTheFade) {
    MP_FadeInMusic(module, -1, 300);
    for (int i = 0; i < 10; i++) callback();
    EXPECT_EQ(mp_fade, 11);
    MP_VolumeMusic(64);
    // Stepping by one per callback would only get from 11 to 61, so finding 64 shows that the new
    // volume replaced the fade.
    for (int i = 0; i < 50; i++) callback();
    EXPECT_EQ(mp_fade, 64);
    EXPECT_EQ(mp_volume, 64);
    EXPECT_EQ(MP_PlayingMusic(), 1);
}

TEST_F(Player, FadeInAtVolumeZeroStartsNothing) {
    MP_VolumeMusic(0);
    MP_FadeInMusic(module, -1, 300);
    EXPECT_EQ(mp_music, nullptr);
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
    EXPECT_EQ(mp_fade, 0);
}

TEST_F(Player, HaltingDetachesAndTheModulePlaysAgain) {
    MP_PlayMusic(module, 1);
    callback();
    MP_HaltMusic();
    EXPECT_EQ(MP_PlayingMusic(), 0);
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
    MP_PlayMusic(module, 1);
    callback();
    EXPECT_GT(peak(), 1000);
}

TEST_F(Player, AnUnusableDeviceKeepsTheMusicSilent) {
    mpSilent = 1;
    MP_PlayMusic(module, -1);
    MP_FadeInMusic(module, -1, 300);
    EXPECT_EQ(MP_PlayingMusic(), 0);
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
    // A fade-in that went ahead would have set this to 1; 128 shows it gave up before touching the
    // fade.
    EXPECT_EQ(mp_fade, 128);
}

}  // namespace
