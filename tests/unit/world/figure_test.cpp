// The figure's walk: strides, the jump arc, pushing, contacts and scrolling.
#include <string>
#include <vector>

#include "unit/world/play_fixture.h"

using FigureTest = PlayTest;

// One row of thirty solid cells. load() puts the last string in row 11, whose top is at pixel 176,
// so a figure placed at y 160 stands on it.
static const std::string FLOOR(30, '#');

TEST_F(FigureTest, ReleasingRightWalksOnToTheNextMultipleOfEight) {
    load({FLOOR});
    place(16, 160);
    // Right and down together crawl one pixel a frame, 16 to 21, so the release happens at an odd
    // x.
    frames(5, HELD_RIGHT | HELD_DOWN);
    ASSERT_EQ(fig.x, 21);
    std::vector<int> xs;
    for (int i = 0; i < 3; i++) {
        frames(1);
        xs.push_back(fig.x);
    }
    // From 21 one pixel restores an even x, two more reach 24, and there the walk ends because 24
    // is a multiple of 8.
    EXPECT_EQ(xs, (std::vector<int>{22, 24, 24}));
    EXPECT_EQ(fig.sprite, 65);
}

// A stride is two pixels from an even x and one from an odd x or while crawling, so 17 goes to 18
// or 16 and is even again.
TEST_F(FigureTest, SpeedDependsOnCrawlAndOddX) {
    struct Case { int x, held, expected; };
    const Case cases[] = {
        {16, HELD_RIGHT, 18}, {16, HELD_RIGHT | HELD_DOWN, 17}, {17, HELD_RIGHT, 18},
        {16, HELD_LEFT, 14},  {17, HELD_LEFT, 16},              {17, HELD_LEFT | HELD_DOWN, 16},
    };
    for (const Case& c : cases) {
        load({FLOOR});
        // The case before ended with a key held; clearing both makes each case start from rest.
        last_left = last_right = 0;
        place(c.x, 160);
        frames(1, c.held);
        EXPECT_EQ(fig.x, c.expected) << "from " << c.x << " holding " << c.held;
    }
}

TEST_F(FigureTest, StandingKeepsHeightAndSpeedBetweenFrames) {
    load({FLOOR});
    place(16, 160);
    for (int i = 0; i < 5; i++) {
        frames(1);
        ASSERT_EQ(fig.y, 160);
        // Resting on ground leaves dy at 7 rather than 0. The head bump below and the platform
        // tests rely on the same value.
        ASSERT_EQ(fig.dy, 7);
    }
}

TEST_F(FigureTest, JumpRisesFiftyPixelsHangsAndLandsOnFrame43) {
    load({FLOOR});
    place(16, 160);
    std::vector<int> ys;
    for (int i = 0; i < 45; i++) {
        frames(1, HELD_JUMP);
        ys.push_back(fig.y);
    }
    std::vector<int> rises;
    // The first rise is measured from the starting height, as there is no earlier entry in ys.
    for (int i = 0; i < 18; i++) rises.push_back((i ? ys[i - 1] : 160) - ys[i]);
    // The eighteen rises add up to 10 + 16 + 12 + 8 + 4 = 50 pixels, hence the top at 160 - 50 =
    // 110.
    EXPECT_EQ(rises, (std::vector<int>{5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
    // Index 17 is the end of the last rise, so the figure hangs at the top from frame 18 to frame
    // 25.
    for (int i = 17; i < 25; i++) EXPECT_EQ(ys[i], 110) << "frame " << i + 1;
    EXPECT_LT(ys[41], 160);
    EXPECT_EQ(ys[42], 160);
    EXPECT_EQ(ys[44], 160) << "a held jump key does not jump again";
}

TEST_F(FigureTest, HeadHitsCeilingAndBreaksOrBumpsBlocks) {
    struct Case { char block; int points, sound, anim; };
    // The bare wall has no animation, and its 0 selects the branch that expects silence; its sound
    // of -1 is not looked at.
    const Case cases[] = {{'#', 0, -1, 0}, {'B', 1, SFX_KRACK, ANIM_BREAK}, {'U', 0, SFX_KLONK, ANIM_BUMP}};
    for (const Case& c : cases) {
        load({std::string(".") + c.block + "..", "....", "....", "####"});
        // Sounds pile up over the cases, so the list is emptied for the exact comparison below.
        recordedSounds.clear();
        score = 0;
        place(16, 160);
        frames(3, HELD_JUMP);
        // Three rises of 5, 5 and 4 give 146. The fourth would reach 142, but the block in row 8
        // ends at pixel 143, so the head stops at 144 and dy becomes 7.
        ASSERT_EQ(fig.y, 146);
        frames(1, HELD_JUMP);
        EXPECT_EQ(fig.y, 144) << c.block;
        EXPECT_EQ(fig.dy, 7) << c.block;
        EXPECT_EQ(score, c.points) << c.block;
        if (c.anim) {
            EXPECT_NE(animAt(1, 8, c.anim), nullptr) << c.block;
            EXPECT_EQ(recordedSounds, std::vector<int>{c.sound}) << c.block;
        } else {
            EXPECT_TRUE(recordedSounds.empty());
        }
    }
}

TEST_F(FigureTest, PushingSlidesTheBlockOnTheFourthFrame) {
    load({"..P....", "#######"});
    // At x 16 the figure's right side already touches the block in column 2, so force builds from
    // the first frame.
    place(16, 160);
    frames(3, HELD_RIGHT);
    EXPECT_EQ(pushForce, 3);
    EXPECT_EQ(animAt(2, 10, ANIM_PUSH_RIGHT), nullptr);
    frames(1, HELD_RIGHT);
    EXPECT_NE(animAt(2, 10, ANIM_PUSH_RIGHT), nullptr);
    EXPECT_EQ(played(SFX_KLACK), 1);
    // The force is spent once the slide starts, and another push has to build it up again.
    EXPECT_EQ(pushForce, 0);
    // The slide itself takes time: four frames later the block is in column 3 and its old cell is
    // empty.
    frames(4, HELD_RIGHT);
    EXPECT_EQ(getBlock(3, 10), PUSH_BLOCK);
    EXPECT_EQ(getBlock(2, 10), 0);
}

TEST_F(FigureTest, PushingIsRefusedWhenNothingCanMove) {
    const std::vector<std::vector<std::string>> maps = {
        {"..P#...", "#######"},  // the cell behind is solid
        {"..PP...", "#######"},  // the cell behind holds another block
        {"..P", "###"},          // the block stands at the end of the map
        {"..P....", "#......"},  // the figure is not standing on anything
    };
    for (const auto& rows : maps) {
        load(rows);
        place(16, 160);
        // Six frames are two more than a slide needs, so a refused push cannot pass merely by
        // being too short.
        frames(6, HELD_RIGHT);
        EXPECT_EQ(pushForce, 0) << rows[0];
        EXPECT_EQ(animAt(2, 10, ANIM_PUSH_RIGHT), nullptr) << rows[0];
    }
}

TEST_F(FigureTest, LeftAtTheScreenEdgeAnimatesWithoutMoving) {
    load({FLOOR});
    // step is the map pixel at the view's left edge; making it equal to the figure's x puts the
    // figure at the screen edge.
    step = 16;
    place(16, 160);
    frames(3, HELD_LEFT);
    EXPECT_EQ(fig.x, 16);
    // walkCount goes down by one for each frame to the left, even though x stays put.
    EXPECT_EQ(fig.walkCount, -3);
    EXPECT_GE(fig.sprite, 5);
    EXPECT_LE(fig.sprite, 8);
}

TEST_F(FigureTest, SeaMineBlowsTheFigureUpWithoutDeathAnimation) {
    load({"..*...", "######"});
    place(16, 160);
    frames(2, HELD_RIGHT);
    EXPECT_STREQ(messageString, "BLOWN UP");
    EXPECT_TRUE(fig.dying);
    EXPECT_EQ(fig.deathAnim, 0);
    // Walking alone gives 18 and then 20, so the odd 19 can only come from the dying motion taking
    // over.
    EXPECT_EQ(fig.x, 19) << "the dying motion runs in the same frame";
    EXPECT_EQ(fig.y, 156);
    EXPECT_EQ(fig.dy, -15);
    EXPECT_NE(animAt(2, 10, ANIM_MINE), nullptr);
    EXPECT_EQ(played(SFX_KRACK), 1);
    frames(15);
    EXPECT_EQ(fig.y, 160 - 28);
    frames(1);
    EXPECT_EQ(getBlock(2, 10), 85) << "the mine leaves water";
}

TEST_F(FigureTest, HiddenTrapSpringsAndKillsOnTheNextFrame) {
    load({".h.", "###"});
    place(16, 160);
    // The trap lies in the figure's own cell. The first frame only springs it, with a sound; the
    // second one kills.
    frames(1);
    EXPECT_EQ(played(SFX_BOINK), 1);
    EXPECT_FALSE(fig.dying);
    frames(1);
    EXPECT_TRUE(fig.dying);
    EXPECT_STREQ(messageString, "IMPALED TO DEATH");
    EXPECT_EQ(fig.deathAnim, ANIM_CUT);
}

TEST_F(FigureTest, OneWayDoorClosesBehindTheFigure) {
    load({"../....", "#######"});
    place(16, 160);
    // Caps the wait at 40 frames. The walk from 16 to 48 needs about 16, and a door that stays
    // open fails the assertion instead of looping forever.
    int n = 0;
    while (played(SFX_TRDOOR) == 0 && n++ < 40) frames(1, HELD_RIGHT);
    ASSERT_EQ(played(SFX_TRDOOR), 1);
    // The door's cell covers pixels 32 to 47, so 48 is the first x at which the figure is wholly
    // past it.
    EXPECT_EQ(fig.x, 48);
    std::vector<int> cells;
    for (int i = 0; i < 5; i++) {
        frames(1);
        cells.push_back(getBlock(2, 10));
    }
    // The closing door shows 89 for four frames and settles as 69 on the fifth.
    EXPECT_EQ(cells, (std::vector<int>{89, 89, 89, 89, 69}));
}

TEST_F(FigureTest, CrumblingFloorLetsTheFigureThroughAfterSixteenUpdates) {
    load({"...", ".C."});
    place(16, 160);
    // The floor still carries on frame 17 and gives way on frame 18.
    frames(17);
    EXPECT_EQ(fig.y, 160);
    frames(1);
    EXPECT_GT(fig.y, 160);
}

TEST_F(FigureTest, CheckpointMovesTheRestartOnce) {
    load({"..F...", "######"});
    place(0, 160);
    frames(20, HELD_RIGHT);
    EXPECT_EQ(startx, 32);
    EXPECT_EQ(starty, 160);
    EXPECT_EQ(startf, 1);
    EXPECT_EQ(checkpoint, 1);
    // The figure overlaps the flag for many frames, yet the sound plays once.
    EXPECT_EQ(played(SFX_KNIRK), 1);
}

// One checkpoint a life: a second flag in the same life leaves the restart
// at the first; the next life, restarting there, takes the second.
TEST_F(FigureTest, OneCheckpointALifeAndANewOneAfterADeath) {
    const std::vector<std::string> rows = {"..F...F...", "##########"};
    struct Case { bool newLife; int startx, knirks; };
    for (const Case c : {Case{false, 32, 1}, Case{true, 96, 2}}) {
        // Called by hand because both cases run inside one test and the second needs fresh
        // globals.
        SetUp();
        load(rows);
        place(0, 160);
        frames(20, HELD_RIGHT);
        ASSERT_EQ(startx, 32);
        if (c.newLife) {
            // Reloading and placing the figure stands for the next life; the restart point
            // survives the load.
            load(rows);
            placeLife(&fig);
            ASSERT_EQ(fig.x, 32);
        }
        // Sixty frames at two pixels are enough to pass the second flag at 96, from the restart at
        // 32 or from where the first walk ended.
        frames(60, HELD_RIGHT);
        EXPECT_EQ(startx, c.startx) << "new life " << c.newLife;
        EXPECT_EQ(played(SFX_KNIRK), c.knirks) << "new life " << c.newLife;
    }
}

TEST_F(FigureTest, ItemsAtTheCentreAreTaken) {
    struct Case { char item; int score, lives, stars, sound; };
    const Case cases[] = {
        {'o', 1, 6, 0, SFX_CHEW}, {'+', 0, 7, 0, SFX_TADA}, {'$', 20, 6, 0, SFX_CHEW}};
    for (const Case& c : cases) {
        load({std::string(".") + c.item + ".", "###"});
        score = 0;
        lives = 6;
        recordedSounds.clear();
        place(16, 160);
        frames(2);
        EXPECT_EQ(score, c.score) << c.item;
        EXPECT_EQ(lives, c.lives) << c.item;
        EXPECT_EQ(stars, c.stars) << c.item;
        EXPECT_EQ(played(c.sound), 1) << c.item;
        // The '$' item leaves block 138 behind, while the other two leave an empty cell.
        EXPECT_EQ(getBlock(1, 10), c.item == '$' ? 138 : 0) << c.item;
    }
}

TEST_F(FigureTest, ExitDoorEndsTheLevelOnlyWhenOpen) {
    load({".E.X.", "#####"});
    place(16, 160);
    frames(1);
    EXPECT_TRUE(haveMadeit(&fig));
    place(48, 160);
    frames(1);
    EXPECT_FALSE(haveMadeit(&fig));
    // A closed door does not end the level, but the figure remembers standing at it.
    EXPECT_EQ(fig.atClosedDoor, 1);
}

TEST_F(FigureTest, StompBounceIsAFullJumpWithJumpHeldElseAHop) {
    struct Case { int held, dy; };
    for (const Case c : {Case{HELD_JUMP, -20}, Case{0, -6}}) {
        load({std::string(10, '#')});
        score = 0;
        recordedSounds.clear();
        ASSERT_EQ(startMonster(48, 160, MASKY), 1);
        place(48, 146);
        // The figure starts 14 pixels above the monster and falling, since a stomp needs a dy
        // above the resting 7.
        fig.dy = 10;
        frames(1, c.held);
        EXPECT_EQ(fig.dy, c.dy) << c.held;
        EXPECT_EQ(monst[0].dx, 0);
        EXPECT_EQ(score, 3);
        EXPECT_EQ(played(SFX_BLUBB), 1);
        EXPECT_FALSE(fig.dying);
    }
}

TEST_F(FigureTest, ScrollsPastTwoHundredAndTwoHundredThirty) {
    struct Case { int x, scrolled; };
    // Both limits are exclusive: 200 does not scroll and 201 scrolls one pixel, 230 still one and
    // 231 two. Sixty columns leave the view room to move.
    for (const Case c : {Case{200, 0}, Case{201, 1}, Case{230, 1}, Case{231, 2}}) {
        load({std::string(60, '#')});
        place(c.x, 160);
        frames(1);
        EXPECT_EQ(step, c.scrolled) << "x " << c.x;
    }
}
