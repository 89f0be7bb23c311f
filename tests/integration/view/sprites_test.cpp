// Drawing the sprite records: moving blocks over their pristine cells,
// explosions in cells, death pictures at pixels, and what is left out.
#include "view/sprites.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

struct Sprites : ViewTest {
    void SetUp() override {
        ViewTest::SetUp();
        // Column 3 row 5 shows 21 beneath; column 4 row 5 holds the block's own cell.
        loadMap({{}, {}, {}, {0, 0, 0, 0, 0, 21, 23}, {0, 0, 0, 0, 0, PUSH_BLOCK}, {}}, 0);
    }
};

TEST_F(Sprites, PushedBlockSlidesOverThePristineCells) {
    setMapData(3, 5, PLACEHOLDER);   // the working map hides what the move covers
    aos[0] = Anim{3, 5, 1, ANIM_PUSH_RIGHT, 1};
    drawAnimations();
    EXPECT_EQ(at(48, 80), blockCode(21));   // redrawn beneath, left of the block
    EXPECT_EQ(at(51, 80), blockCode(21));
    EXPECT_EQ(at(52, 80), blockCode(PUSH_BLOCK));
    EXPECT_EQ(at(67, 95), blockCode(PUSH_BLOCK));
    EXPECT_EQ(at(68, 80), MARK);            // the underlay's 25 is not drawn again
}

TEST_F(Sprites, MovingBlocksEndOnTheNextCell) {
    struct Case {
        int kind, x, y, screenX, screenY;
    };
    for (Case c : {Case{ANIM_PUSH_RIGHT, 3, 5, 64, 80}, Case{ANIM_PUSH_LEFT, 3, 5, 32, 80},
                   Case{ANIM_FALL, 3, 5, 48, 96}}) {
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
        Anim slot{c.x, c.y, 4, c.kind, 1};
        drawAnimation(&slot);
        EXPECT_EQ(at(c.screenX, c.screenY), blockCode(PUSH_BLOCK)) << c.kind;
        EXPECT_EQ(at(c.screenX + 15, c.screenY + 15), blockCode(PUSH_BLOCK)) << c.kind;
        EXPECT_EQ(at(c.screenX + 16, c.screenY + 16), MARK) << c.kind;
    }
    EXPECT_EQ(at(48, 80), blockCode(21));   // the falling block's start cell
}

TEST_F(Sprites, ExplosionsInCellsAndDeathsAtPixels) {
    step = 8;
    Anim mine{3, 5, 28, ANIM_MINE, 1};
    drawAnimation(&mine);
    EXPECT_EQ(at(40, 80), blockCode(230));
    Anim death{100, 50, 8, ANIM_SUICIDE, 1};
    drawAnimation(&death);
    EXPECT_EQ(at(92, 50), blockCode(death_suicide[1]));
    Anim over{200, 50, 64, ANIM_SUICIDE, 1};   // past its table
    drawAnimation(&over);
    EXPECT_EQ(at(192, 50), MARK);
}

TEST_F(Sprites, FarCellsNeverWrapOntoTheScreen) {
    // 16 * 4102 = 65632: a 16-bit screen position would wrap to 96.
    Anim far{4102, 2, 0, ANIM_MINE, 1};
    drawAnimation(&far);
    Anim farMove{4102, 2, 0, ANIM_PUSH_RIGHT, 1};
    drawAnimation(&farMove);
    for (int x = 0; x < SCREEN_W; x++) ASSERT_EQ(at(x, 40), MARK) << x;
}

TEST_F(Sprites, FigureMonstersAndPlatforms) {
    Figure f{};
    f.x = 100;
    f.y = 20;
    f.sprite = 7;
    f.active = 1;
    drawFigure(&f);
    EXPECT_EQ(at(100, 20), blockCode(7));
    f.x = 140;
    f.deathAnim = ANIM_CUT;
    drawFigure(&f);
    f.deathAnim = 0;
    f.active = 0;
    drawFigure(&f);
    EXPECT_EQ(at(140, 20), MARK);

    monst[0] = Monster{200, 20, 0, 0, 0, 70, MASKY, 1, 1, 0};   // squashed, blinking off
    monst[31] = Monster{220, 20, 1, 0, 0, 0, BEETLE, 1, 1, 0};
    monst[7] = Monster{240, 20, 1, 0, 0, 0, BEETLE, 0, 1, 0};   // a free slot
    drawMonsters();
    EXPECT_EQ(at(200, 20), MARK);
    EXPECT_EQ(at(220, 20), blockCode(15));
    EXPECT_EQ(at(240, 20), MARK);

    platforms[0] = {10, 150, 1};
    platforms[1] = {30, 150, 1};
    pcount = 1;
    drawPlatforms();
    EXPECT_EQ(at(10, 150), blockCode(PLATFORM));
    EXPECT_EQ(at(30, 150), MARK);   // beyond pcount
}

}  // namespace
