// The volumes, loading music from the archive and stopping it, without an
// audio device.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include "audio/music.h"
#include "res/zda.h"
#include "tmpdir.h"
#include "unit/audio/fixtures.h"

namespace {

// Checks how percentages turn into mixer volumes, then how music is loaded by id and stopped,
// using an archive packed on the spot. GameMusic enters a temporary directory, packs its entries
// there and only then opens the archives, an order that matters because data/ is relative to the
// working directory. The volume globals are shared by the whole process, so the test that changes
// them puts the defaults back.
TEST(Volumes, PercentagesBecomeMixerVolumes) {
    struct Case { int percent; int volume; };
    // Fractions are dropped: 15 % of 128 is 19.2 and gives 19, 99 % is 126.72 and gives 126.
    // Values outside 0 to 100 are clamped.
    for (Case c : {Case{15, 19}, Case{100, 128}, Case{50, 64}, Case{0, 0}, Case{1, 1}, Case{99, 126},
                   Case{-5, 0}, Case{250, 128}})
        EXPECT_EQ(volumeFromPercent(c.percent), c.volume) << c.percent << " %";
}

TEST(Volumes, StartWithTheDefaultsAndApplyToTheMusic) {
    EXPECT_EQ(_mus_volume_100_, 100);
    EXPECT_EQ(_sfx_volume_100_, 15);
    EXPECT_EQ(_mus_volume_, 128);
    EXPECT_EQ(_sfx_volume_, 19);
    _mus_volume_100_ = 50;
    _sfx_volume_100_ = 70;
    applyVolumes();
    EXPECT_EQ(_mus_volume_, 64);
    EXPECT_EQ(_sfx_volume_, 89);
    EXPECT_EQ(mp_volume, 64);
    EXPECT_EQ(mp_fade, 64);
    _mus_volume_100_ = DEFAULT_MUS_VOLUME_100;
    _sfx_volume_100_ = DEFAULT_SFX_VOLUME_100;
    applyVolumes();
    EXPECT_EQ(mp_volume, 128);
}

struct GameMusic : ::testing::Test {
    // As a member it outlives TearDown(), so the archives are closed before the directory is
    // removed.
    TempDir dir;
    void SetUp() override {
        mp_music = nullptr;
        mp_volume = mp_fade = 128;
        mpSilent = 0;
        fixture::Bytes garbage(3000, 0x5a);
        // Id 0 decodes, id 1 is present but is no module, and id 2 is absent, which gives
        // loadMusic() a case of each kind.
        ASSERT_TRUE(fixture::packArchive("music", {{"0.glimb3-title.mod", fixture::tinyModule()},
                                                   {"12.notonthelist.mod", fixture::tinyModule()},
                                                   {"1.labyrinth.mod", garbage}}));
        openArchives();
    }
    void TearDown() override { closeArchives(); }
};


TEST_F(GameMusic, LoadsModulesByIdAndNullForAnythingElse) {
    ModPlugFile* title = loadMusic(MUSIC_TITLE);
    ASSERT_NE(title, nullptr);
    std::vector<int16_t> out(2048);
    MP_PlayMusic(title, 1);
    MP_HookMusic(title, (Uint8*)out.data(), 4096);
    EXPECT_NE(*std::max_element(out.begin(), out.end()), 0) << "the loaded module sounds";
    stopMusic(title);

    EXPECT_EQ(loadMusic(1), nullptr) << "undecodable entry";
    EXPECT_EQ(loadMusic(2), nullptr) << "missing entry";
    EXPECT_EQ(loadMusic(-1), nullptr);
    EXPECT_EQ(loadMusic(MUSIC_COUNT), nullptr);
}

TEST_F(GameMusic, StopMusicDetachesAndUnloads) {
    ModPlugFile* title = loadMusic(MUSIC_TITLE);
    ASSERT_NE(title, nullptr);
    MP_PlayMusic(title, -1);
    stopMusic(nullptr);
    EXPECT_EQ(MP_PlayingMusic(), 1) << "stopping nothing leaves the music alone";
    EXPECT_EQ(Mix_GetMusicHookData(), title);

    stopMusic(title);
    EXPECT_EQ(MP_PlayingMusic(), 0);
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
}

}  // namespace
