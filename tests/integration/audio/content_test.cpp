// The game's own effects and modules from ./data, loaded and played the
// way the game does it.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include "audio/music.h"
#include "integration/audio/device.h"
#include "res/zda.h"

namespace {

struct GameContent : ::testing::Test {
    void SetUp() override {
        openDevice();
        openArchives();
    }
    void TearDown() override { closeAll(); }
};

TEST_F(GameContent, AllThirteenEffectsLoadAndPlay) {
    useSound = 1;
    loadSFX();
    for (int id = 0; id < SFX_COUNT; id++) {
        ASSERT_NE(snd_data[id], nullptr) << snd_name[id];
        double seconds = snd_data[id]->alen / 4.0 / 22050;   // the mixer's 16-bit stereo copy
        EXPECT_GE(seconds, 0.05) << snd_name[id];
        EXPECT_LE(seconds, 2.0) << snd_name[id];
        EXPECT_GE(playSFX(id), 0) << snd_name[id];
    }
}

}  // namespace
