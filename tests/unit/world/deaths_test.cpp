// Deaths, the wait before a life ends, time and air, placing a life.
#include <string>
#include <vector>

#include "unit/world/play_fixture.h"

using DeathsTest = PlayTest;

// Frames of play until the life is over, counted as the session counts them.
static int framesUntilLifeOver(PlayTest* t) {
    int n = 0;
    while (n < 5000) {
        n++;
        // The check comes before the frame, so a life that is already over gives 1, and a result
        // of n means n - 1 frames were played.
        if (lifeOver(&t->fig)) return n;
        t->frames(1);
    }
    return -1;
}

TEST_F(DeathsTest, DyingKeepsTheFirstCause) {
    // The last string given to load is the bottom map row, row 11 at y 176, so a figure at y 160
    // stands on it.
    load({"..."});
    place(16, 160);
    figureDying(&fig, "FIRST", ANIM_KILLED);
    figureDying(&fig, "SECOND", ANIM_CUT);
    // The second call must change nothing: message and animation stay those of the first death,
    // and SFX_AJ is not played again.
    EXPECT_STREQ(messageString, "FIRST");
    EXPECT_EQ(fig.deathAnim, ANIM_KILLED);
    EXPECT_EQ(played(SFX_AJ), 1);
}

TEST_F(DeathsTest, AnimatedDeathHidesSixtyFourUpdatesThenFallsAway) {
    load({"###"});
    place(16, 160);
    figureDying(&fig, "KILLED", ANIM_KILLED);
    EXPECT_EQ(fig.dy, 0);
    frames(63);
    EXPECT_EQ(fig.deathAnim, ANIM_KILLED);
    EXPECT_EQ(fig.y, 160);
    frames(1);
    EXPECT_EQ(fig.deathAnim, 0);
    EXPECT_EQ(fig.y, 1250);
    int fallen = 1;  // the frame of the release already falls
    while (fig.active && fallen < 500) {
        frames(1);
        fallen++;
    }
    EXPECT_EQ(fallen, 103);
    // The long drop from y 1250 takes the place of the wait, so the life ends on the first check,
    // whereas falling out of the map costs 180.
    EXPECT_EQ(framesUntilLifeOver(this), 1) << "a finished death ends the life at once";
}

TEST_F(DeathsTest, FallingOutOfTheMapEndsTheLife180FramesLater) {
    load({"#.#"});
    place(16, 100);
    int n = 0;
    while (fig.active && n++ < 100) frames(1);
    EXPECT_STREQ(messageString, "FELL TO DEATH");
    EXPECT_GE(fig.y, 251);
    EXPECT_EQ(fig.timer, GONE_WAIT);
    EXPECT_TRUE(recordedSounds.empty()) << "falling out is silent";
    EXPECT_EQ(framesUntilLifeOver(this), 180);
}

TEST_F(DeathsTest, TimeUpRemovesTheFigure) {
    load({"###"});
    place(16, 160);
    // The first frame takes the time to 1 and the second to 0, which removes the figure. The third
    // must leave it at 0, not below.
    timeLeft = 2;
    frames(1);
    EXPECT_TRUE(fig.active);
    frames(1);
    EXPECT_FALSE(fig.active);
    EXPECT_STREQ(messageString, "TIME UP");
    EXPECT_EQ(fig.timer, GONE_WAIT);
    frames(1);
    EXPECT_EQ(timeLeft, 0) << "time stops with the figure";
}

TEST_F(DeathsTest, DrownsAfter620WetFrames) {
    load({"~~~", "###"});
    place(16, 160);
    // Each wet frame costs one unit of air: 620 - 619 leaves 1, and the next frame drowns the
    // figure. The splash plays on entering the water, not on each wet frame.
    frames(619);
    EXPECT_FALSE(fig.dying);
    EXPECT_EQ(airLeft, 1);
    frames(1);
    EXPECT_TRUE(fig.dying);
    EXPECT_STREQ(messageString, "DROWNED");
    EXPECT_EQ(fig.deathAnim, ANIM_DROWNING);
    EXPECT_EQ(played(SFX_SPLASH), 1);
}

TEST_F(DeathsTest, OneDryFrameRefillsTwoAndLetsTheSplashPlayAgain) {
    load({"~..", "###"});
    place(0, 160);
    frames(10);
    EXPECT_EQ(airLeft, FULL_AIR - 10);
    // The one dry frame gives back 2, so the air goes 610, 612. It also counts as leaving the
    // water, so the return to x 0 is a new splash.
    fig.x = 32;
    frames(1);
    EXPECT_EQ(airLeft, FULL_AIR - 8);
    fig.x = 0;
    frames(1);
    EXPECT_EQ(played(SFX_SPLASH), 2);
}

TEST_F(DeathsTest, RefillStopsBelow619) {
    load({"###"});
    place(16, 160);
    struct Case { int air, full; };
    // Refill adds 2 while the air is below 619, so the parity decides where it stops: 618 goes to
    // 620, but 617 goes to 619 and stays there. Twenty frames are more than the ten that 600
    // needs.
    for (const Case c : {Case{600, 620}, Case{601, 619}, Case{619, 619}, Case{620, 620}}) {
        airLeft = c.air;
        frames(20);
        EXPECT_EQ(airLeft, c.full) << "from " << c.air;
    }
}

TEST_F(DeathsTest, NoRefillWhileDying) {
    load({"###"});
    place(16, 160);
    airLeft = 100;
    figureDying(&fig, "SUICIDE", ANIM_SUICIDE);
    frames(5);
    // Five dry frames would have brought the air to 110 if the refill still ran.
    EXPECT_EQ(airLeft, 100);
}

TEST_F(DeathsTest, PlacingDropsTheFigureOntoTheGroundBelowTheStart) {
    load({"...", "...", "###"});
    // The start at y 20 hangs high above the floor. placeLife looks down the column for ground in
    // row 11 and sets the figure on top of it, at 176 - 16 = 160.
    setStart(16, 20, 0);
    placeLife(&fig);
    EXPECT_EQ(fig.y, 160);
    EXPECT_TRUE(isActive(&fig));
    EXPECT_EQ(fig.sprite, 24);
}

TEST_F(DeathsTest, WithoutGroundTheFigureIsPlacedOnTheBottomAndFallsOut) {
    load({"#.#"});
    setStart(16, 20, 0);
    placeLife(&fig);
    // Column 1 has no ground, so the search ends in the bottom row itself, at 11 * 16 = 176, and
    // ordinary falling does the rest.
    EXPECT_EQ(fig.y, 176);
    int n = 0;
    while (fig.active && n++ < 100) frames(1);
    EXPECT_STREQ(messageString, "FELL TO DEATH");
}
