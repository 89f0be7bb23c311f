// The temple ruins' backdrop: the inner sandstone wall, creepers on it and
// its pillars, worn and in shadow, darker than the sandstone blocks underfoot.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the temple drawing";

// Big courses of stone, half a block apart from row to row, some chipped.
Image sandstoneWall() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const int row = y / 8, bx = (x + row * 8) % 16, by = y % 8;
            Rgb c = chance(x, y, 169, 14) ? col("umber") : col("brown");
            if (by == 7 || bx == 15) c = col("umber");
            else if (by == 0 && chance(x, y, 170, 60)) c = col("tan");
            img.set(x, y, dither(c, col("umber"), 5, x, y));
        }
    return img;
}

// A fluted column standing in the shade of the hall.
Image sandstonePillar() {
    Image img(16, 16);
    for (int x = 3; x < 13; x++) {
        const Rgb c = x < 5 ? col("tan") : x == 7 || x == 10 ? col("umber") : col("brown");
        vline(img, x, 0, 15, c);
    }
    vline(img, 2, 0, 15, col("umber"));
    vline(img, 13, 0, 15, col("umber"));
    for (int y = 0; y < 16; y++)
        if (chance(3, y, 173, 20)) img.set(4, y, col("brown"));
    return img;
}

// The wall with a creeper hanging down it, leaves on both sides of the stem.
Image vinesOnSandstone() {
    Image img = sandstoneWall();
    for (int y = 0; y < 16; y++) {
        const int x = 7 + (int)(2.0 * std::sin(y * 0.7));
        img.set(x, y, col("forest"));
        if (y % 3 == 1) {
            img.set(x - 1, y, col("green"));
            img.set(x - 2, y + 1, col("forest"));
        } else if (y % 3 == 2) {
            img.set(x + 1, y, col("green"));
            img.set(x + 2, y + 1, col("forest"));
        }
    }
    return img;
}

}  // namespace

void drawTemple(Sheet& s) {
    put(s, SANDSTONE_WALL, sandstoneWall(), SRC);
    put(s, SANDSTONE_PILLAR, sandstonePillar(), SRC);
    put(s, SANDSTONE_VINES, vinesOnSandstone(), SRC);
}
