// The view over the shipped pictures and a shipped level from ./data:
// every opaque tile on screen is its block image, pixel for pixel, and a
// whole frame composes without touching anything outside the surfaces.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "res/zda.h"
#include "view/frame.h"
#include "view/tiles.h"
#include "view_fixture.h"
#include "world/level.h"
#include "world/map.h"
#include "world/state.h"

namespace {

// Loads the real pictures and level 1 from the archives, draws them on the dummy screen and
// compares the pixels with the loaded images or the named colours. Set-up goes from screen to
// archives to pictures to level, and tear-down releases the pictures before SDL quits. Without the
// archives the tests are skipped.
struct Shipped : SdlScreen {
    bool opened = false;
    void SetUp() override {
        if (!std::filesystem::exists("data/gfx.zda") || !std::filesystem::exists("data/maps.zda"))
            GTEST_SKIP() << "no archives in ./data";
        SdlScreen::SetUp();
        opened = true;
        openArchives();
        initBlocks();
        loadSpriteFont();
        background = loadGFX("back", 0, 0, 0, 0);
        logo = loadGFX("logo", 1, 255, 0, 255);
        startx = 16;
        starty = 100;
        startf = 0;
        level = 1;
        ASSERT_EQ(loadLevelFile(levelNames[1]), 0);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skip in SetUp, when nothing has been opened yet.
        if (!opened) return;
        releasePictures();
        closeArchives();
        SdlScreen::TearDown();
    }
};

TEST_F(Shipped, OpaqueTilesShowTheirBlockImages) {
    int compared = 0;
    // An aligned view, one that cuts the tiles at both edges, and one near the map's end, whose
    // last column is 16 * mapLength - 2.
    for (int s : {0, 7, 16 * mapLength - 321}) {
        step = s;
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, BLACK);
        drawTiles(0, 0);
        for (int c = s >> 4; c <= (s + SCREEN_W - 1) >> 4; c++) {
            for (int r = 0; r < MAP_ROWS; r++) {
                int id = getBlock(c, r);
                // The range checks come first because id then indexes the tables. Left out are the
                // front layer, the animated tiles and colour-keyed images, which let the
                // background through.
                if (id <= 0 || id >= BLOCK_IMAGES || block_plan[id] || id == SEA_MINE || id == WATER_LEFT ||
                    id == WATER_RIGHT || (blocks[id]->flags & SDL_SRCCOLORKEY))
                    continue;
                for (int y = 0; y < 16; y++) {
                    for (int x = 0; x < 16; x++) {
                        int sx = 16 * c - s + x;
                        // At step 7 the first seven pixels of column 0 lie left of the screen.
                        if (sx < 0 || sx >= SCREEN_W) continue;
                        ASSERT_EQ(pixel(screen, sx, 16 * r + y), pixel(blocks[id], x, y)) << "cell " << c << "," << r;
                    }
                }
                compared++;
            }
        }
    }
    // Without this, a level whose tiles were all filtered out would pass unchecked.
    EXPECT_GT(compared, 0) << "the level shows no opaque tile";
}

TEST_F(Shipped, AFrameOfPlayAndOfTheTitle) {
    Figure figure{};
    figure.x = startx;
    figure.y = 100;
    figure.sprite = 24;
    figure.active = 1;
    lives = 6;
    score = 0;
    timeLeft = 9000;
    airLeft = 620;
    drawScreen(200, &figure, sessionOverlay(), 0);
    EXPECT_EQ(pixel(screen, 64, 198), RED);
    // A full air bar ends at 64 + 248 - 1 = 311.
    EXPECT_EQ(pixel(screen, 311, 212), BLUE);
    EXPECT_EQ(pixel(screen, 0, 239), BLACK);
    level = 0;
    figure.active = 0;
    drawScreen(0, &figure, sessionOverlay(), 0);
    // The title must not keep the time bar left by the frame before.
    EXPECT_NE(pixel(screen, 64, 198), RED);
}

}  // namespace
