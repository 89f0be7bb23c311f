// The summit: rose granite in the dawn, snow on its ledges, alpine turf on
// the peak and the loose stepping stones that hang between the lifts.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the summit drawing";

Image granite() {
    Image img(16, 16);
    blocks(img, 8, shades("rose", "mauve", "plum"), col("night"), GRANITE);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (chance(x, y, GRANITE + 1, 5)) img.set(x, y, col("pale"));  // mica
    return img;
}

// A cap of snow or of turf, a ragged lower edge and a dark line beneath.
Image capped(Image img, Rgb top, Rgb mid, int seed) {
    for (int x = 0; x < 16; x++) {
        int d = 3 + (int)(noise(x, 0, seed) % 2);
        for (int y = 0; y < d; y++) img.set(x, y, y == 0 ? top : mid);
        img.set(x, d, col("night"));
    }
    return img;
}

Image alpineTurf() {
    Image img = capped(granite(), col("lime"), col("green"), ALPINE_TURF);
    for (int x = 1; x < 16; x += 5) img.set(x, 1, x % 2 ? col("yellow") : col("pink"));
    return img;
}

// A loose block of granite with rounded corners and snow on top.
Image steppingStone() {
    Image img = capped(granite(), col("white"), col("ice"), STEPPING_STONE);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{15, 0}, std::pair{0, 15}, std::pair{15, 15}, std::pair{1, 15},
                        std::pair{14, 15}, std::pair{0, 14}, std::pair{15, 14}})
        img.set(x, y, KEY);
    hline(img, 2, 13, 15, col("ink"));
    return img;
}

}  // namespace

void drawSummit(Sheet& s) {
    put(s, GRANITE, granite(), SRC);
    put(s, SNOWY_GRANITE, capped(granite(), col("white"), col("ice"), SNOWY_GRANITE), SRC);
    put(s, ALPINE_TURF, alpineTurf(), SRC);
    put(s, STEPPING_STONE, steppingStone(), SRC);
}
