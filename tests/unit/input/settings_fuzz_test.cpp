// loadConfig over many random and truncated buffers, each in a heap block
// of exactly its size: in the address sanitizer build any read outside the
// block fails the run. Every build checks that each value lands in its range
// and that every control keeps a key and a button of its own.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "settings_fixture.h"

namespace {

// Values inside their ranges, so that the checks below hold for untouched ones.
void inRangeStart() {
    resetSettings();
    mpReverbDelay = 40;
    mpBassRange = 10;
    mpSurroundDelay = 5;
}

void expectInRange() {
    EXPECT_GE(_mus_volume_100_, 0);
    EXPECT_LE(_mus_volume_100_, 100);
    EXPECT_GE(_sfx_volume_100_, 0);
    EXPECT_LE(_sfx_volume_100_, 100);
    EXPECT_GE(mpResamplingMode, 0);
    EXPECT_LE(mpResamplingMode, 3);
    const std::pair<int, std::pair<int, int>> clamped[] = {
        {mpReverbDepth, {0, 100}}, {mpReverbDelay, {40, 200}},  {mpBassAmount, {0, 100}},
        {mpBassRange, {10, 100}},  {mpSurroundDepth, {0, 100}}, {mpSurroundDelay, {5, 40}},
    };
    for (auto [v, range] : clamped) {
        EXPECT_GE(v, range.first);
        EXPECT_LE(v, range.second);
    }
    EXPECT_EQ(mpFlags & ~31, 0);
    EXPECT_EQ(mpFlags & 3, 3);
    EXPECT_TRUE(controlsUsable());
}

const char* const pieces[] = {
    "k_jump=", "k_right=", "j_up=", "j_pause=", "mus_volume=", "sfx_volume=", "mpFlagsREVERB=",
    "mpFlagsOVERSAMPLING=", "mpReverbDelay=", "mpBassRange=", "mpSurroundDelay=", "mpResamplingMode=",
    "mpReverbDepth=", "-", "+", " ", "\n", "1", "7", "a", "99999999999", "=",
};

TEST(SettingsFuzz, RandomBuffersStayInsideAndInRange) {
    std::mt19937 rng(20261218);
    for (int i = 0; i < 20000; i++) {
        std::string text;
        int parts = (int)(rng() % 14);
        for (int k = 0; k < parts; k++) {
            if (rng() % 4 == 0)
                text += (char)(rng() % 256);
            else
                text += pieces[rng() % std::size(pieces)];
        }
        inRangeStart();
        loadText(text);
        expectInRange();
        if (testing::Test::HasFailure()) FAIL() << "buffer: " << text;
    }
}

TEST(SettingsFuzz, EveryTruncationOfAFullFileStaysInsideAndInRange) {
    const std::string full =
        "mus_volume=97\nsfx_volume=150\nj_jump=12\nj_pause=-1\nj_start=7\nj_up=1\nj_down=4\nj_left=8\n"
        "j_right=2\nk_jump=q\nk_pause=27\nk_start=13\nk_up=273\nk_down=274\nk_left=276\nk_right=9\n"
        "mpFlagsOVERSAMPLING=0\nmpResamplingMode=9\nmpFlagsNOISE_REDUCTION=1\nmpFlagsREVERB=1\n"
        "mpReverbDepth=300\nmpReverbDelay=1\nmpFlagsMEGABASS=1\nmpBassAmount=-4\nmpBassRange=77\n"
        "mpFlagsSURROUND=1\nmpSurroundDepth=5\nmpSurroundDelay=41";
    for (size_t n = 0; n <= full.size(); n++) {
        inRangeStart();
        loadText(full.substr(0, n));
        expectInRange();
        if (testing::Test::HasFailure()) FAIL() << "cut after " << n << " bytes";
    }
    EXPECT_EQ(_sfx_volume_100_, 100);
    EXPECT_EQ(JUMP_KEY, 'q');
    EXPECT_EQ(RIGHT_KEY, 9);
    EXPECT_EQ(JUMP_BUTTON, 12);
    EXPECT_EQ(mpSurroundDelay, 40);   // the whole file, its last value on its last bytes
}

}  // namespace
