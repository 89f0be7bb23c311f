// Cutting the block sheet, the water phases and the sprite bounds, on a
// sheet made here whose cells and strip columns have colours of their own.
#include "gfx/blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gfx/image.h"
#include "res/zda.h"
#include "sdlscreen.h"
#include "tmpdir.h"
#include "view/sprites.h"
#include "world/state.h"

namespace {

struct BlocksTest : SdlScreen {
    TempDir dir;
    // Cell i: red i, green 0; the water strip: column c has green 8 x c.
    static Uint32 cellColour(SDL_PixelFormat* f, int i) { return SDL_MapRGB(f, (Uint8)i, 0, 200); }
    void SetUp() override {
        SdlScreen::SetUp();
        SDL_Surface* sheet = SDL_CreateRGBSurface(0, 320, 192, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
        for (int i = 0; i < 240; i++) {
            SDL_Rect r = {(Sint16)(16 * (i % 20)), (Sint16)(16 * (i / 20)), 16, 16};
            SDL_FillRect(sheet, &r, cellColour(sheet->format, i));
        }
        for (int c = 0; c < 32; c++) {
            SDL_Rect r = {(Sint16)c, 128, 1, 16};
            SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, 0, (Uint8)(8 * c), 100));
        }
        SDL_Rect magenta = {16 * 5, 0, 4, 4};   // block 5 has transparent pixels
        SDL_FillRect(sheet, &magenta, SDL_MapRGB(sheet->format, 255, 0, 255));
        SDL_SaveBMP(sheet, "blocks.bmp");
        SDL_FreeSurface(sheet);
        std::filesystem::create_directory("data");
        ASSERT_EQ(system((std::string(G3_TOOLS_DIR) + "/zdatool pack data/gfx.zda blocks.bmp").c_str()), 0);
        openArchives();
    }
    void TearDown() override {
        freeBlocks();
        closeArchives();
        SdlScreen::TearDown();
    }
    int stripColumn(SDL_Surface* s, int c) {
        Uint8 r, g, b;
        SDL_GetRGB(pixel(s, c, 0), s->format, &r, &g, &b);
        return (g + 2) / 8;   // 565 keeps 6 bits of green
    }
};

// At 16 bits a block without magenta loses its key; at 24 every block keeps it.
TEST_F(BlocksTest, CellsByIdAndTheirKeys) {
    for (int bits : {16, 24}) {
        open(bits);
        srand(1);
        EXPECT_EQ(initBlocks(), 1);
        for (int id : {0, 1, 19, 20, 161, 239}) {
            Uint8 r, g, b;
            SDL_GetRGB(pixel(blocks[id], 15, 15), blocks[id]->format, &r, &g, &b);
            if (id == 160 || id == 161) continue;
            EXPECT_NEAR(r, id, 7) << "block " << id << ", " << bits << " bits";
        }
        EXPECT_EQ(bool(blocks[4]->flags & SDL_SRCCOLORKEY), bits == 24) << bits << " bits";
        EXPECT_TRUE(blocks[5]->flags & SDL_SRCCOLORKEY) << bits << " bits";
        freeBlocks();
    }
}

TEST_F(BlocksTest, WaterPhasesAreTheStripRotated) {
    // Find seeds whose first draw gives t = 0 and t = 14 for phase 0.
    for (int wanted : {0, 14}) {
        unsigned seed = 1;
        for (;; seed++) {
            srand(seed);
            if (rand() % 15 == wanted) break;
        }
        freeBlocks();
        srand(seed);
        initBlocks();
        for (int k = 0; k < WATER_PHASES; k++) {
            // Every phase is some rotation t in 0..14 of the 32 columns.
            int t = stripColumn(wblocks[2 * k], 0);
            if (k == 0) {
                EXPECT_EQ(t, wanted);
            }
            for (int j = 0; j < 2; j++)
                for (int c = 0; c < 16; c++)
                    ASSERT_EQ(stripColumn(wblocks[2 * k + j], c), (t + 16 * j + c) % 32)
                        << "phase " << k << " kind " << j << " column " << c;
        }
    }
}

TEST_F(BlocksTest, SpritesInsideTheViewOnly) {
    srand(1);
    initBlocks();
    step = 100;
    Uint32 mark = SDL_MapRGB(screen->format, 7, 0, 200);   // block 7's colour
    struct Case {
        int x, y;
        bool drawn;
        int sx, sy;   // a screen pixel it covers when drawn
    } cases[] = {
        {100 - 15, 50, true, 0, 50},
        {100 - 17, 50, false, 0, 50},
        {100 + 304, 50, true, 319, 50},
        {150, -15, true, 50, 0},
        {150, -16, false, 50, 0},
        {150, 192, true, 50, 192},   // drawn into the status area
        {150, 193, false, 50, 193},
    };
    for (const Case& c : cases) {
        fillRect(screen, 0, 0, 320, 240, BLACK);
        drawSprite(c.x, c.y, 7);
        EXPECT_EQ(pixel(screen, c.sx, c.sy) == mark, c.drawn) << c.x << "," << c.y;
    }
    // x = step + 320 passes the test but lies wholly off screen; step + 321 does not pass.
    fillRect(screen, 0, 0, 320, 240, BLACK);
    drawSprite(100 + 320, 50, 7);
    drawSprite(100 + 321, 50, 7);
    EXPECT_EQ(pixel(screen, 319, 50), BLACK);
}

}  // namespace
