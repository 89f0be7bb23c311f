// The tile view: where columns land as the view scrolls, maps shorter than
// the view, the layer test, the animated cells and the repeating background.
#include "view/tiles.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

// Scenery ids of layer 0 that no loader or scan changes, one per column.
constexpr int SCENERY[] = {21, 23, 43, 44, 63, 64, 77, 78, 79, 92, 93, 95, 96, 110, 111, 112, 113, 115, 116, 130};
constexpr int SCENERY_COUNT = sizeof SCENERY / sizeof SCENERY[0];
constexpr int FRONT = 81;   // an id of layer 1

std::vector<std::vector<int>> striped(int columns) {
    std::vector<std::vector<int>> map;
    for (int c = 0; c < columns; c++) map.push_back(std::vector<int>(MAP_ROWS, SCENERY[c % SCENERY_COUNT]));
    return map;
}

struct Tiles : ViewTest {};

TEST_F(Tiles, WorldPixelsLandAtScreenXMinusStep) {
    loadMap(striped(60), 0);
    for (int s : {0, 1, 15, 16, 17, 100, 16 * 60 - 321}) {
        step = s;
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
        drawTiles(0, 0);
        for (int x : {0, 1, 14, 15, 160, 318, 319}) {
            int column = (s + x) / 16;
            EXPECT_EQ(at(x, 5), blockCode(SCENERY[column % SCENERY_COUNT])) << "step " << s << " x " << x;
        }
        EXPECT_EQ(at(100, 191), at(100, 0));
        EXPECT_EQ(at(100, 192), MARK);   // the status area is not the view's
    }
}

TEST_F(Tiles, AMapShorterThanTheViewDrawsOnlyItsColumns) {
    loadMap(striped(5), 0);
    for (int s : {-1, step}) {   // -1, and where loading this map leaves the view
        SCOPED_TRACE(s);
        step = s;
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
        drawTiles(0, 0);
        drawTiles(0, 1);
        for (int x = 0; x < SCREEN_W; x++) {
            int world = x + s, column = world >> 4;
            Uint32 expected = world >= 0 && column < 5 ? blockCode(SCENERY[column]) : MARK;
            ASSERT_EQ(at(x, 100), expected) << "x " << x;
        }
    }
}

TEST_F(Tiles, EachLayerDrawsOnlyItsOwnIds) {
    // Column 0 holds layer 0, the front id, the placeholder and an empty cell.
    loadMap({{21, FRONT, PLACEHOLDER, 0}}, 0);
    struct Case {
        int plan;
        Uint32 row0, row1, row2;
    };
    for (Case c : {Case{0, blockCode(21), MARK, MARK}, Case{1, MARK, blockCode(FRONT), MARK}}) {
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
        drawTiles(0, c.plan);
        EXPECT_EQ(at(8, 8), c.row0) << "plan " << c.plan;
        EXPECT_EQ(at(8, 24), c.row1) << "plan " << c.plan;
        EXPECT_EQ(at(8, 40), c.row2) << "plan " << c.plan;
        EXPECT_EQ(at(8, 56), MARK) << "plan " << c.plan;
    }
}

TEST_F(Tiles, MinesAndWaterFollowTheFrameCount) {
    loadMap({{SEA_MINE, WATER_LEFT}, {0, WATER_RIGHT}}, 0);
    struct Case {
        int frame, mineImage, waterPhase;
    };
    const Case cases[] = {{0, 220, 0},  {7, 220, 0},  {8, 221, 1},  {15, 221, 1}, {16, 222, 2},
                          {23, 222, 2}, {24, 220, 3}, {31, 220, 3}, {32, 221, 0}, {-1, 222, 3}};
    for (const Case& c : cases) {
        drawTiles(c.frame, 0);
        EXPECT_EQ(at(4, 4), blockCode(c.mineImage)) << "frame " << c.frame;
        EXPECT_EQ(at(4, 20), waterCode(2 * c.waterPhase)) << "frame " << c.frame;
        EXPECT_EQ(at(20, 20), waterCode(2 * c.waterPhase + 1)) << "frame " << c.frame;
    }
}

TEST_F(Tiles, AMineIsDrawnOverTheWaterItFloatsIn) {
    // Every mine frame see-through in its left half, as the drawn mine is
    // around its shell.
    for (int f = 0; f < MINE_FRAMES; f++) {
        SDL_Surface* image = blocks[MINE_FIRST_IMAGE + f];
        SDL_Rect half = {0, 0, BLOCK_SIZE / 2, BLOCK_SIZE};
        SDL_FillRect(image, &half, SDL_MapRGB(image->format, 255, 0, 255));
        setColorKey(image, 255, 0, 255);
    }
    // The mine stands in column 1, row 1; its neighbours left, right, below, above.
    struct Case {
        const char* what;
        int left, right, below, above;
        Uint32 behind;
    };
    const Case cases[] = {
        {"deep water beside it", 163, 85, 166, 85, blockCode(163)},
        {"water right of a wall", 21, 145, 0, 0, blockCode(145)},
        {"only the floor's water below", 0, 0, 164, 0, blockCode(164)},
        {"under the surface", 0, 0, 0, WATER_LEFT, blockCode(WATER)},
        {"in the surface row", WATER_LEFT, 0, 85, 0, waterCode(2 * 3 + 1)},
        {"in the surface row, the other half", 0, WATER_LEFT + 1, 85, 0, waterCode(2 * 3)},
        {"a mine field", SEA_MINE, SEA_MINE, 162, SEA_MINE, blockCode(162)},
        {"above the water", 0, 0, WATER_LEFT, 0, MARK},
        {"in the air", 0, 0, 0, 0, MARK},
    };
    for (const Case& c : cases) {
        loadMap({{0, c.left}, {c.above, SEA_MINE, c.below}, {0, c.right}}, 0);
        for (int frame : {24, 8, 16}) {   // each mine image, the water in its phase 3, 1, 2
            fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
            drawTiles(frame, 0);
            int phase = (frame >> 3) & 3;
            Uint32 behind = c.behind;
            if (behind == waterCode(7) || behind == waterCode(6)) behind = waterCode(2 * phase + (behind & 1));
            EXPECT_EQ(at(16 + 3, 16 + 8), behind) << c.what << ", frame " << frame;
            EXPECT_EQ(at(16 + 12, 16 + 8), blockCode(MINE_FIRST_IMAGE + (frame >> 3) % MINE_FRAMES))
                << c.what << ", frame " << frame;
        }
    }
}

TEST_F(Tiles, SingleBlocksAreDrawnOnlyWhenPartlyInTheGameArea) {
    step = 1000;
    drawBlock(1000 - 16, 0, 30);        // wholly left of the view
    drawBlock(1000 + 320, 0, 30);       // wholly right
    drawBlock(1000 + 100, 192, 30);     // in the status area
    drawBlock(1000 + 100, 50, BLOCK_COUNT);   // no image
    drawWBlock(1000 + 120, 50, 4, 0);   // no such phase
    for (int x = 0; x < SCREEN_W; x++) ASSERT_EQ(at(x, 200), MARK);
    EXPECT_EQ(at(100, 50), MARK);
    EXPECT_EQ(at(120, 50), MARK);
    drawBlock(1000 - 15, 176, 30);   // one pixel column and the bottom row
    EXPECT_EQ(at(0, 191), blockCode(30));
    EXPECT_EQ(at(1, 191), MARK);
    drawWBlock(1000 + 319, 0, 3, 1);
    EXPECT_EQ(at(319, 0), waterCode(7));
}

TEST_F(Tiles, BackgroundRepeatsFromItsOffset) {
    struct Case {
        int width, offset;
    };
    for (Case c : {Case{320, 50}, Case{320, 320}, Case{320, -1}, Case{100, 30}, Case{100, 1234}, Case{7, 3}}) {
        SDL_Surface* image = stripedBackground(c.width);
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
        drawLoop(image, c.offset);
        int o = ((c.offset % c.width) + c.width) % c.width;
        for (int x = 0; x < SCREEN_W; x++)
            ASSERT_EQ(at(x, 100), backCode((o + x) % c.width)) << "width " << c.width << " offset " << c.offset;
        EXPECT_EQ(at(5, 239), at(5, 0));   // the full height
        freeSurface(image);
    }
    // step 100 halves to 50: columns 50 to 319 first, then the image's left edge at 270.
    drawLoop(background, 100 >> 1);
    EXPECT_EQ(at(0, 0), backCode(50));
    EXPECT_EQ(at(269, 0), backCode(319));
    EXPECT_EQ(at(270, 0), backCode(0));
}

TEST_F(Tiles, NoBackgroundDrawsNothing) {
    drawLoop(nullptr, 10);
    SDL_Surface* empty = SDL_CreateRGBSurface(0, 0, 10, 16, 0xf800, 0x07e0, 0x001f, 0);
    if (empty) drawLoop(empty, 10);
    freeSurface(empty);
    EXPECT_EQ(at(0, 0), MARK);
    EXPECT_EQ(at(319, 239), MARK);
}

}  // namespace
