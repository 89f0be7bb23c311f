// Moving platforms: their path, carrying the figure and crushing it.
#include <algorithm>
#include <string>
#include <vector>

#include "unit/world/play_fixture.h"

using PlatformsTest = PlayTest;

TEST_F(PlatformsTest, OscillatesBetweenObstacles) {
    load({"#", ".", ".", ".", ".", ".", ".", ".", "#", "."});  // ceiling row 2, floor row 10
    ASSERT_EQ(addPlatform(0, 96), 0);
    // Keeps the figure from being carried or crushed while the path is measured.
    fig.active = 0;
    int lowest = 96, highest = 96;
    // The way up and down again is 2 * 96 = 192 updates at one pixel, so 400 cover it twice.
    for (int i = 0; i < 400; i++) {
        updatePlatforms(&fig);
        lowest = std::max(lowest, platforms[0].y);
        highest = std::min(highest, platforms[0].y);
    }
    // The ceiling in row 2 ends at pixel 48. The floor in row 10 starts at 160, and a platform 16
    // pixels high rests on it at 144.
    EXPECT_EQ(highest, 48);
    EXPECT_EQ(lowest, 144);
}

TEST_F(PlatformsTest, TurnsAtTheTopAndBottomRowsWithoutObstacles) {
    load({"."});
    struct Case { int y, dy, turnAt; };
    // 176 is the top of row 11, the last one in the map.
    for (const Case c : {Case{5, -1, 0}, Case{170, 1, 176}}) {
        platforms[0] = Platform{0, c.y, c.dy};
        while (platforms[0].y != c.turnAt) updatePlatform(&platforms[0], &fig);
        // dy is already reversed after the update that reaches the edge.
        EXPECT_EQ(platforms[0].dy, -c.dy) << c.turnAt;
    }
}

TEST_F(PlatformsTest, CarriesTheFigureWithFourPixelsOfOverlap) {
    load({"...."});
    struct Case { int offset, fdy, fyOff; bool stands; };
    // At offset 12 the figure covers 28 to 43 and shares four pixels with the platform's 16 to 31;
    // at 13 only three. On the left -11 shares five and stands, while -12 shares four and does
    // not. Rising or dy 0 does not stand either.
    const Case cases[] = {{12, 7, 0, true},  {13, 7, 0, false}, {-11, 7, 0, true},
                          {-12, 7, 0, false}, {0, -5, 0, false}, {0, 0, 0, false},
                          {0, 7, 1, true},    {0, 7, 2, false},  {0, 12, -3, true}};
    for (const Case& c : cases) {
        // dy 0 keeps the platform still, so only the figure's place and speed decide.
        Platform p{16, 64, 0};
        place(16 + c.offset, 48 + c.fyOff);
        fig.dy = c.fdy;
        EXPECT_EQ(updatePlatform(&p, &fig), c.stands ? 1 : 0)
            << "offset " << c.offset << " dy " << c.fdy << " dyOff " << c.fyOff;
    }
}

TEST_F(PlatformsTest, TheHigherIndexWins) {
    load({"...."});
    addPlatform(16, 64);
    addPlatform(20, 64);
    platforms[0].dy = platforms[1].dy = 0;
    // At 18 the figure overlaps both platforms, and the one updated last keeps it.
    place(18, 48);
    updatePlatforms(&fig);
    EXPECT_EQ(fig.platform, 1);
    fig.x = 60;
    updatePlatforms(&fig);
    // -1 means the figure rides no platform; an old index must not linger after it has left.
    EXPECT_EQ(fig.platform, -1);
}

TEST_F(PlatformsTest, RidingMovesTheFigureWithThePlatform) {
    load({"...", "...", "...", "...", "...", "...", "...", "...", "...", "###"});
    addPlatform(16, 112);
    platforms[0].dy = -1;
    place(16, 96);
    frames(10);
    EXPECT_EQ(platforms[0].y, 102);
    // Both rise ten pixels, so the figure stays 16 above the platform.
    EXPECT_EQ(fig.y, 86);
    EXPECT_EQ(fig.platform, 0);
    EXPECT_FALSE(fig.dying);
}

TEST_F(PlatformsTest, CrushesTheFigureAgainstACeilingWhileRidingUp) {
    load({".#.", "...", "...", "...", "...", "...", "...", "...", "...", "###"});
    addPlatform(16, 112);
    platforms[0].dy = -1;
    place(16, 96);
    // The ride up takes 48 frames, 112 to 64; the cap ends the loop if no crush comes.
    int n = 0;
    while (!fig.dying && n++ < 100) frames(1);
    EXPECT_STREQ(messageString, "SMASHED");
    EXPECT_EQ(fig.deathAnim, ANIM_CRUSHED);
    EXPECT_EQ(platforms[0].y, 64) << "the head reaches the cell below the ceiling";
    // The ceiling in row 2 ends at pixel 47, so at 48 the head has just met it.
    EXPECT_EQ(fig.y, 48);
}

TEST_F(PlatformsTest, CrushesTheFigureBelowWhenComingDown) {
    load({"...", "...", "...", "###"});
    // Starts one pixel above a row boundary, so the first update brings it to 128, exactly on row
    // 8.
    addPlatform(16, 127);
    place(16, 160);
    updatePlatforms(&fig);
    ASSERT_EQ(platforms[0].y, 128);
    EXPECT_FALSE(fig.dying) << "the ground is not yet two rows below";
    while (platforms[0].y < 144) updatePlatforms(&fig);
    // At 144 the platform's lower edge is at 160, the figure's head, and the ground is two rows
    // below the platform.
    EXPECT_TRUE(fig.dying);
    EXPECT_STREQ(messageString, "SMASHED");
    EXPECT_EQ(fig.deathAnim, ANIM_CRUSHED);
}

// Riding up, only a ceiling over the figure's own sixteen pixels crushes it,
// and the map's last column is still inside the map.
TEST_F(PlatformsTest, CrushedOnlyByACeilingOverTheFigure) {
    struct Case { const char* ceiling; int px, fx; bool crushed; };
    // The ceiling in column 2 starts at pixel 32: a figure at 16 covers 16 to 31 and slips past,
    // at 17 it reaches 32 and is caught. Column 0 ends at 15, so there 16 is clear and 15 is not.
    const Case cases[] = {{"..#.", 16, 16, false}, {"..#.", 16, 17, true}, {"#...", 16, 16, false},
                          {"#...", 16, 15, true},  {"....", 48, 48, false}};
    for (const Case& c : cases) {
        // Empties the platform list, since the checks read platforms[0].
        SetUp();
        load({c.ceiling, "....", "....", "....", "....", "....", "....", "....", "....", "####"});
        addPlatform(c.px, 112);
        platforms[0].dy = -1;
        place(c.fx, 96);
        // Without a crush the loop runs all 60 frames and the platform ends at 112 - 60 = 52.
        int n = 0;
        while (!fig.dying && n++ < 60) frames(1);
        EXPECT_EQ(fig.dying, c.crushed ? 1 : 0) << c.ceiling << " figure at " << c.fx;
        // Crushed with the head in the cell below the ceiling, else carried on past it.
        EXPECT_EQ(platforms[0].y, c.crushed ? 64 : 52) << c.ceiling << " figure at " << c.fx;
    }
}

// The platform at column 6 comes down onto a floor at row 5 while the
// figure stands far below it on the ground: the floor shields it.
TEST_F(PlatformsTest, DoesNotCrushThroughAFloor) {
    load({"..........", "..........", "..........", "......=...", "..........", ".....####.",
          "..........", "..........", "..........", "..........", "..........", "##########"});
    // The '=' cell must have become a platform, otherwise the rest would pass without testing
    // anything.
    ASSERT_EQ(pcount, 1);
    // Column 6, straight below both the platform and the floor in row 5.
    place(96, 160);
    int lowest = 0;
    for (int i = 0; i < 400 && !fig.dying; i++) {
        frames(1);
        lowest = std::max(lowest, platforms[0].y);
    }
    EXPECT_FALSE(fig.dying) << messageString;
    // Row 5 starts at pixel 80, less the platform's 16 pixels.
    EXPECT_EQ(lowest, 64) << "the platform turned on the floor";
    EXPECT_EQ(fig.y, 160);
}
