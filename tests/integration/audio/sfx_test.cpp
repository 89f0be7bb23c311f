// Effects and the device on SDL's dummy audio driver: loading the sound
// archive, playing through the world's sink, the fatal messages, and the
// check of the device's format.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/wavcheck.h"
#include "res/zda.h"
#include "integration/audio/device.h"
#include "tmpdir.h"
#include "unit/audio/fixtures.h"

namespace {

using Entries = std::vector<std::pair<std::string, fixture::Bytes>>;

// All thirteen effects, one second each; `skip` leaves one out and
// `broken` replaces one with brokenBytes.
Entries effects(int skip = -1, int broken = -1, const fixture::Bytes& brokenBytes = fixture::Bytes(500, 0x33)) {
    Entries e;
    for (int id = 0; id < SFX_COUNT; id++) {
        // Ids start at 0, so the default -1 for skip or broken matches none of them. A skipped
        // effect has no entry in the archive at all, while a broken one keeps its name and only
        // its bytes change.
        if (id == skip) continue;
        fixture::Bytes wav = fixture::tinyWav(1.0);
        if (id == broken) wav = brokenBytes;
        e.push_back({std::string(snd_name[id]) + ".wav", wav});
    }
    return e;
}

// TearDown runs before dir is destroyed, so the effects, archives and device are released first.
// In the death tests only the child loads anything, so in the parent closeAll meets empty slots.
struct Effects : ::testing::Test {
    TempDir dir;
    void TearDown() override { closeAll(); }
};

TEST_F(Effects, LoadAllThirteenAndPlayOnTheFirstFreeChannel) {
    // The archive has to be packed before openArchives can find it.
    ASSERT_TRUE(fixture::packArchive("sound", effects()));
    openArchives();
    openDevice();
    useSound = 0;
    loadSFX();
    EXPECT_EQ(snd_data[SFX_KLONK], nullptr) << "no effects without useSound";
    EXPECT_EQ(playSFX(SFX_KLONK), -1);

    useSound = 1;
    loadSFX();
    for (int id = 0; id < SFX_COUNT; id++) EXPECT_NE(snd_data[id], nullptr) << snd_name[id];
    std::vector<int> channels;
    // Sixteen plays from thirteen effects wrap round: i = 13 plays effect 0 again, on channel 13.
    // Each effect lasts a second, so the early channels should still be busy when the seventeenth
    // is asked for.
    for (int i = 0; i < 16; i++) channels.push_back(playSFX(i % SFX_COUNT));
    for (int i = 0; i < 16; i++) EXPECT_EQ(channels[i], i);
    EXPECT_EQ(playSFX(SFX_TADA), -1) << "a seventeenth effect is dropped";
    EXPECT_EQ(Mix_Playing(-1), 16) << "and the others play on";
    // The ids just outside either end of the table must be refused.
    EXPECT_EQ(playSFX(-1), -1);
    EXPECT_EQ(playSFX(SFX_COUNT), -1);

    // The slot must be cleared as well as freed, because closeAll frees every id again in
    // TearDown.
    freeSFX(SFX_SPLASH);
    EXPECT_EQ(snd_data[SFX_SPLASH], nullptr);
}

TEST_F(Effects, AMissingOrBrokenEffectEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    struct Case { int skip; int broken; const char* message; };
    for (Case c : {Case{SFX_SPLASH, -1, "^Can't load sound file$"}, Case{SFX_KLONK, -1, "^Can't load sound file$"},
                   Case{-1, SFX_BAT, "^Unable to load sound$"}}) {
        // Packing and loading happen in the child, so the parent's globals stay untouched. The
        // exit(0) is reached only if loadSFX returns, and then fails the expected code 1.
        EXPECT_EXIT(
            {
                fixture::packArchive("sound", effects(c.skip, c.broken));
                openArchives();
                openDevice();
                useSound = 1;
                loadSFX();
                exit(0);
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

// Headers that crash SDL's converter or hang the mixer's AIFF reader.
TEST_F(Effects, EffectHeadersTheMixerCannotTakeEndTheProgramWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    fixture::Bytes rate1 = fixture::tinyWav(0.1);
    // Bytes 24 to 27 hold the sample rate, lowest byte first, so 1, 0, 0, 0 reads as 1 Hz.
    rate1[24] = 1;
    rate1[25] = rate1[26] = rate1[27] = 0;
    // The literal is split because \x00 would otherwise take the A of AIFF as another hex digit.
    // Its length, 4 + 4 + 4 + 1 = 13, is given by hand below, since a string length would stop at
    // the first zero.
    const char* aiff = "FORM\x05\x00\x00\x00" "AIFF\x00";
    for (const fixture::Bytes& bytes : {rate1, fixture::Bytes(aiff, aiff + 13)}) {
        EXPECT_EXIT(
            {
                fixture::packArchive("sound", effects(-1, SFX_CHEW, bytes));
                openArchives();
                openDevice();
                useSound = 1;
                loadSFX();
                exit(0);
            },
            ::testing::ExitedWithCode(1), "^Unable to load sound$");
    }
}

// The other side of the check: whatever rate, channels and bits it lets
// through, the mixer loads (the converter is what crashed on bad rates), on
// SDL 1.2 and on sdl12-compat alike.
TEST(EffectCheck, EveryFormatItPassesTheMixerLoads) {
    openDevice();
    int loaded = 0;
    for (int channels = 1; channels <= 2; channels++) {
        for (int bits : {8, 16}) {
            for (int rate = WAV_MIN_RATE; rate <= WAV_MAX_RATE; rate += 7) {
                fixture::Bytes w = fixture::tinyWav(0.004, rate);
                // Only the low byte of each 16-bit field is patched, which is enough for these
                // values: two channels of 16 bits give a block of 4 bytes.
                w[22] = (unsigned char)channels;
                w[32] = (unsigned char)(channels * bits / 8);   // block alignment: one frame
                w[34] = (unsigned char)bits;
                ASSERT_EQ(isEffectWav(w.data(), (long)w.size()), 1) << rate;
                // The stream reads straight from w, which outlives it, and the 1 makes the loader
                // close the stream.
                SDL_RWops* rw = SDL_RWFromMem(w.data(), (int)w.size());
                Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
                ASSERT_NE(chunk, nullptr) << rate << " Hz " << channels << " ch " << bits << " bits";
                Mix_FreeChunk(chunk);
                loaded++;
            }
        }
    }
    // Proves no combination was passed over: four channel and bit pairs, each with the rates in
    // steps of 7. A span of 20 would give 20 / 7 + 1 = 3 rates, at offsets 0, 7 and 14.
    EXPECT_EQ(loaded, 4 * ((WAV_MAX_RATE - WAV_MIN_RATE) / 7 + 1));
    closeDevice();
}

TEST(Device, MusicStaysSilentOnADeviceOfAnotherFormat) {
    fixture::Bytes m = fixture::tinyModule();
    struct Case { Uint16 format; int channels; int silent; };
    // The sample format decides silence, not the channel count: mono in S16LSB still plays.
    for (Case c : {Case{AUDIO_U8, 2, 1}, Case{AUDIO_S16MSB, 2, 1}, Case{AUDIO_S16LSB, 1, 0},
                   Case{AUDIO_S16LSB, 2, 0}}) {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(MP_OpenAudio(22050, c.format, c.channels, 1024), 0);
        EXPECT_EQ(mpSilent, c.silent) << "format " << c.format << ", " << c.channels << " channels";
        EXPECT_EQ(mpChannels, c.channels);
        EXPECT_EQ(mpFrequency, 22050);
        ModPlugFile* module = MP_LoadMusic(m.data(), (int)m.size());
        ASSERT_NE(module, nullptr);
        MP_PlayMusic(module, -1);
        // On a silent device the module still loads, but starting it leaves nothing playing.
        EXPECT_EQ(MP_PlayingMusic(), !c.silent);
        // Music stops before its module is freed, because the mixer's hook renders from that
        // module.
        MP_HaltMusic();
        MP_FreeMusic(module);
        closeDevice();
    }
}

}  // namespace
