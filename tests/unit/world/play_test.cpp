// The frame of play: held keys into flags, and the order of the updates.
#include <string>
#include <vector>

#include "unit/world/play_fixture.h"

using PlayFrameTest = PlayTest;

// Checks how held keys change the flags, then steps whole frames to show that monsters and
// platforms move before the figure walks. The flags are input as well as output, since up and a
// second direction leave a flag as it was; the fixture therefore keeps them from one call of
// frames to the next.
TEST(HeldKeysToFlags, SetsHeldAndClearsReleasedKeys) {
    struct Flags { int left, right, jump, crawl, space; };
    struct Case { int held; Flags before, after; const char* why; };
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, "nothing held clears all"},
        {HELD_LEFT | HELD_JUMP | HELD_DOWN | HELD_START, {0, 0, 0, 0, 0}, {1, 0, 1, 1, 1}, "held keys set"},
        {HELD_RIGHT, {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, "right replaces a released left"},
        {HELD_LEFT | HELD_RIGHT, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, "left wins and does not set right"},
        {HELD_LEFT | HELD_RIGHT, {0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, "a held right is not cleared"},
        {HELD_UP, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, "up keeps jump"},
        {HELD_UP, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "up never sets jump"},
    };
    for (const Case& c : cases) {
        Flags f = c.before;
        heldKeysToFlags(c.held, &f.left, &f.right, &f.jump, &f.crawl, &f.space);
        EXPECT_EQ(f.left, c.after.left) << c.why;
        EXPECT_EQ(f.right, c.after.right) << c.why;
        EXPECT_EQ(f.jump, c.after.jump) << c.why;
        EXPECT_EQ(f.crawl, c.after.crawl) << c.why;
        EXPECT_EQ(f.space, c.after.space) << c.why;
    }
}

TEST_F(PlayFrameTest, UpHeldAfterJumpKeepsTheJumpLocked) {
    load({std::string(10, '#')});
    place(16, 160);
    frames(1, HELD_JUMP);
    // The jump flag set by the frame before survives these 50 frames, which are enough to land
    // back at 160.
    frames(50, HELD_UP);
    EXPECT_EQ(fig.jumpLock, 1) << "up keeps jump held, so landing does not unlock it";
    EXPECT_EQ(fig.y, 160);
    frames(1);
    EXPECT_EQ(fig.jumpLock, 0);
}

TEST_F(PlayFrameTest, WithoutAFigureOnlyTheWorldMoves) {
    load({std::string(10, '#')});
    ASSERT_EQ(startMonster(64, 160, BEETLE), 1);
    place(16, 160);
    fig.active = 0;
    frames(3, HELD_RIGHT);
    // A new beetle walks left one pixel a frame, so three frames take it from 64 to 61.
    EXPECT_EQ(monst[0].x, 61);
    EXPECT_EQ(fig.x, 16);
    EXPECT_EQ(timeLeft, LIFE_TIME) << "time runs only while the figure walks";
}

TEST_F(PlayFrameTest, PlatformIsChosenBeforeTheFigureWalks) {
    load({"....", "...."});
    addPlatform(16, 100);
    platforms[0].dy = -1;
    // The platform first moves from 100 to 99, which is exactly where the feet are: 83 + 16. The
    // map has no ground, so only the platform can hold the figure there.
    place(16, 83);
    fig.dy = 8;
    frames(1);
    EXPECT_EQ(fig.platform, 0);
    EXPECT_EQ(fig.y, 99 - 16) << "standing on the platform as it is after its move";
}

TEST_F(PlayFrameTest, MonstersMeetTheFigureOfTheLastFrame) {
    load({std::string(10, '#')});
    ASSERT_EQ(startMonster(64, 160, BEETLE), 1);
    // Turned to walk right, away from the figure. Had the figure walked first, the gap in the
    // first frame would be 65 - 54 = 11 and it would die a frame early, as a gap of 12 already
    // kills.
    monst[0].dx = 1;
    place(52, 160);
    frames(1, HELD_RIGHT);
    EXPECT_FALSE(fig.dying) << "the beetle at 65 saw the figure at 52, one pixel out of reach";
    EXPECT_EQ(fig.x, 54);
    frames(1, HELD_RIGHT);
    EXPECT_TRUE(fig.dying) << "the beetle at 66 sees the figure at 54";
}
