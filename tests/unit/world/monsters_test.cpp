// Monsters: walking and turning, falling, stomps and touches, timers, range.
#include <string>
#include <vector>

#include "unit/world/play_fixture.h"

struct MonstersTest : PlayTest {
    // Makes monst[0] of kind at (x, y) and drops the figure onto it.
    void stompNew(int kind, int x, int y) {
        setMonster(&monst[0], x, y, kind);
        stomp();
    }
    // Puts the figure 14 pixels above the monster with dy 8, the smallest speed shown to stomp,
    // and runs one monster update. dy is set after place() so that placing cannot change it. The
    // figure's own update does not run, so its position and speed are exactly these.
    void stomp() {
        place(monst[0].x, monst[0].y - 14);
        fig.dy = 8;
        updateMonster(&monst[0], &fig, step);
    }
    // Updates the monster alone; the figure does not move between calls.
    void update(int n) {
        for (int i = 0; i < n; i++) updateMonster(&monst[0], &fig, step);
    }
};

static const std::string FLOOR(40, '#');

// Updates monster m n times with the fixture's figure, recording y.
static std::vector<int> fallSteps(Monster* m, Figure* fig, int n) {
    // Holds the distance fallen in each update, not the height.
    std::vector<int> steps;
    for (int i = 0; i < n; i++) {
        const int y = m->y;
        updateMonster(m, fig, step);
        steps.push_back(m->y - y);
    }
    return steps;
}

TEST_F(MonstersTest, TurnsAtWallsAndMapEndsWithoutMoving) {
    load({"....#", "#####"});
    struct Case { int x, dx; };
    // At 0 the map ends on the left; at 48 the wall in column 4, from pixel 64, touches the
    // monster's right side.
    for (const Case c : {Case{0, -1}, Case{48, 1}}) {
        ASSERT_EQ(startMonster(c.x, 160, MASKY), 1);
        Monster& m = monst[0];
        m.dx = c.dx;
        updateMonster(&m, &fig, step);
        // The update that meets the obstacle only turns dx round; the step away comes with the
        // next one.
        EXPECT_EQ(m.x, c.x);
        EXPECT_EQ(m.dx, -c.dx);
        updateMonster(&m, &fig, step);
        EXPECT_EQ(m.x, c.x - c.dx);
        // Frees slot 0, so that the next startMonster fills monst[0] again.
        killMonsters();
    }
}

TEST_F(MonstersTest, FallsFasterAndHangsWhenMadeInMidAir) {
    load({FLOOR});
    setMonster(&monst[0], 100, 20, MASKY);
    monst[0].dx = 0;
    // The steps fit a fall count that grows by one an update and is divided by three: 0, 1, 2 give
    // 0, then 3, 4, 5 give 1.
    EXPECT_EQ(fallSteps(&monst[0], &fig, 7), (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
    // Beginning at 3 skips the three hanging updates and starts at one pixel.
    monst[0].fall = 3;
    EXPECT_EQ(fallSteps(&monst[0], &fig, 7), (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(MonstersTest, FliersAndSwimmersIgnoreGravity) {
    load({FLOOR});
    for (int kind : {WINGEDEYE, ACIDFISH}) {
        setMonster(&monst[0], 100, 32, kind);
        for (int i = 0; i < 10; i++) updateMonster(&monst[0], &fig, step);
        EXPECT_EQ(monst[0].y, 32) << kind;
        // Ten updates at one pixel to the left, 100 to 90, show that they do move and only the
        // falling is left out.
        EXPECT_EQ(monst[0].x, 90) << kind;
    }
}

TEST_F(MonstersTest, TouchKillsWithTheKindsMessageAndAnimation) {
    struct Case { int kind; const char* message; int anim; };
    const Case cases[] = {
        {MASKY, "STABBED BY MASKY", ANIM_KILLED},      {BEETLE, "STOPPED BY BEETLE", ANIM_BLOWN},
        {WINGEDEYE, "HIT BY WINGEDEYE", ANIM_KILLED},  {ACIDFISH, "EATEN BY ACIDFISH", ANIM_CUT},
        {SKULL, "KILLED BY SKULL", ANIM_BLOWN},
    };
    for (const Case& c : cases) {
        load({FLOOR});
        recordedSounds.clear();
        setMonster(&monst[0], 64, 160, c.kind);
        // Side by side at the same height, this is a touch and not a stomp.
        place(60, 160);
        updateMonster(&monst[0], &fig, step);
        EXPECT_TRUE(fig.dying) << c.kind;
        EXPECT_STREQ(messageString, c.message);
        EXPECT_EQ(fig.deathAnim, c.anim) << c.kind;
        // One death plays this sound twice.
        EXPECT_EQ(played(SFX_AJ), 2) << c.kind;
    }
}

TEST_F(MonstersTest, StompNeedsAFallingFigureAndAStompableMonster) {
    struct Case { int kind, dy; bool stomped; };
    // The limit lies between 7, the speed of a standing figure, and 8. Beetle and acidfish cannot
    // be stomped even at 12.
    const Case cases[] = {{MASKY, 8, true}, {MASKY, 7, false}, {BEETLE, 12, false},
                          {ACIDFISH, 12, false}, {WINGEDEYE, 8, true}, {SKULL, 8, true}};
    for (const Case& c : cases) {
        load({FLOOR});
        score = 0;
        setMonster(&monst[0], 64, 160, c.kind);
        place(64, 152);  // inside both the stomp and the touch box
        fig.dy = c.dy;
        updateMonster(&monst[0], &fig, step);
        EXPECT_EQ(fig.bounce, c.stomped ? 1 : 0) << c.kind << " dy " << c.dy;
        // A contact that is not a stomp is a touch, so in each failed case the figure dies.
        EXPECT_EQ(fig.dying, c.stomped ? 0 : 1) << c.kind << " dy " << c.dy;
        EXPECT_EQ(score, c.stomped ? 3 : 0) << c.kind << " dy " << c.dy;
    }
}

TEST_F(MonstersTest, StompedMaskyLiesFor120Frames) {
    load({FLOOR});
    stompNew(MASKY, 64, 160);
    ASSERT_EQ(monst[0].dx, 0);
    // Takes the figure out of play, so that it cannot touch the monster again while the updates
    // are counted.
    fig.active = 0;
    update(119);
    EXPECT_TRUE(monst[0].active);
    update(1);
    EXPECT_FALSE(monst[0].active);
}

TEST_F(MonstersTest, StompedWingedeyeIsAHarmlessTwelveFrameDeath) {
    load({FLOOR});
    stompNew(WINGEDEYE, 64, 96);
    ASSERT_EQ(monst[0].kind, WINGEDEYE_STOMPED);
    EXPECT_EQ(played(SFX_BAT), 1);
    // The figure is put right on the stomped monster to show that touching it no longer kills.
    place(64, 96);
    update(11);
    EXPECT_TRUE(monst[0].active);
    EXPECT_FALSE(fig.dying);
    update(1);
    EXPECT_FALSE(monst[0].active);
}

TEST_F(MonstersTest, SkullCrossesOneCellGapsButFallsIntoWiderOnes) {
    struct Case { std::string floor; int dx; bool falls; };
    const Case cases[] = {{"###.####", -2, false}, {"##..####", -2, true},
                          {"####.###", 2, false},  {"####..##", 2, true}};
    for (const Case& c : cases) {
        load({c.floor});
        // The skull starts on the solid cell next to the gap, at column 4 going left or column 3
        // going right.
        setMonster(&monst[0], c.dx < 0 ? 64 : 48, 160, SKULL);
        monst[0].dx = c.dx;
        // 24 updates at two pixels cover 48, enough to cross a gap of 16 or to drop into one of
        // 32.
        for (int i = 0; i < 24; i++) updateMonster(&monst[0], &fig, step);
        EXPECT_EQ(monst[0].y > 160, c.falls) << c.floor;
    }
}

TEST_F(MonstersTest, SkullIsStunnedFor226FramesAndScoresOnce) {
    load({FLOOR});
    score = 0;
    setMonster(&monst[0], 320, 160, SKULL);
    // The second round stomps the same skull again, to show that the stun repeats but the points
    // do not.
    for (int n = 1; n <= 2; n++) {
        // Also places the figure anew, after the round before made it inactive.
        stomp();
        ASSERT_EQ(monst[0].dx, 0);
        EXPECT_EQ(played(SFX_KLACK), n);
        const int savedDx = monst[0].savedDx;
        fig.active = 0;
        int stunned = 0;  // updates after the stomp
        // The cap of 300 ends the loop if the skull stays still for good; the count then fails the
        // check for 226.
        while (monst[0].dx == 0 && stunned < 300) {
            update(1);
            stunned++;
        }
        EXPECT_EQ(stunned, 226);
        EXPECT_EQ(monst[0].dx, -savedDx) << "walks off the other way";
    }
    // Both stomps are counted in hits, while the score keeps the 3 points of the first.
    EXPECT_EQ(monst[0].hits, 2);
    EXPECT_EQ(score, 3);
}

TEST_F(MonstersTest, RemovedOutOfRange) {
    load({std::string(100, '#')});
    // The view starts at 500, so a monster is kept up to 1000 on the right, 500 beyond the view's
    // left edge, and is gone at 249 on the left.
    step = 500;
    struct Case { int x, y; bool kept; };
    const Case cases[] = {{1001, 100, false}, {1000, 100, true}, {249, 100, false},
                          {251, 100, true},   {600, 201, false}, {600, 200, true}};
    for (const Case& c : cases) {
        // A flier with dx 0 neither falls nor walks, so the position tested is the one given.
        setMonster(&monst[0], c.x, c.y, WINGEDEYE);
        monst[0].dx = 0;
        updateMonster(&monst[0], &fig, step);
        EXPECT_EQ(monst[0].active, c.kept ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(MonstersTest, SqueezedByAPushedBlock) {
    load({"..P.....", "########"});
    ASSERT_EQ(startMonster(48, 160, BEETLE), 1);
    // Keeps the beetle in column 3, the cell the block slides into.
    monst[0].dx = 0;
    place(16, 160);
    // The slide begins on the fourth frame and has four more to finish.
    frames(8, HELD_RIGHT);
    EXPECT_FALSE(monst[0].active);
    EXPECT_FALSE(fig.dying);
}

TEST_F(MonstersTest, DyingFigureIsIgnored) {
    load({FLOOR});
    setMonster(&monst[0], 64, 160, MASKY);
    place(64, 160);
    figureDying(&fig, "SUICIDE", ANIM_SUICIDE);
    // Dying may play sounds of its own; only those of the monster update are to be checked.
    recordedSounds.clear();
    updateMonster(&monst[0], &fig, step);
    // The first cause of death stays: the touch must not replace its message.
    EXPECT_STREQ(messageString, "SUICIDE");
    EXPECT_TRUE(recordedSounds.empty());
}

TEST_F(MonstersTest, SlotsFillInOrderAndRunOut) {
    load({FLOOR});
    for (int i = 0; i < MONST_SLOTS; i++) ASSERT_EQ(startMonster(16 * i, 0, BEETLE), 1);
    // 0 reports that there is no free slot.
    EXPECT_EQ(startMonster(0, 0, BEETLE), 0);
    killMonster(&monst[5]);
    // The new monster takes the freed slot 5 and gets the skull's own speed and stompable flag in
    // place of the beetle's.
    EXPECT_EQ(startMonster(7, 9, SKULL), 1);
    EXPECT_EQ(monst[5].x, 7);
    EXPECT_EQ(monst[5].dx, -2);
    EXPECT_EQ(monst[5].stompable, 1);
}
