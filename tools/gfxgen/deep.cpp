// The deep: sea-worn teal stone of the sunken ruins and the dark grotto
// wall above the water, so the deep is a cave under the lake, not the lake.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the deep drawing";

Image seaStone() {
    Image img(16, 16);
    bricks(img, 8, 8, shades("teal", "deepsea", "navy"), col("ink"), SEA_STONE);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (chance(x, y, SEA_STONE + 1, 4)) img.set(x, y, col("sky"));  // barnacles
    return img;
}

// The stone with weed and a little coral along its top.
Image weedySeaStone() {
    Image img = seaStone();
    for (int x = 0; x < 16; x++) {
        int d = 2 + (int)(noise(x, 0, WEEDY_SEA_STONE) % 3);
        for (int y = 0; y < d; y++) img.set(x, y, y == 0 ? col("lime") : col("forest"));
        if (chance(x, 0, WEEDY_SEA_STONE + 1, 15)) img.set(x, 1, col("pink"));
    }
    return img;
}

Image grottoWall() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            double v = std::sin(x * 0.7 + y * 0.5) + std::cos(y * 0.9 - x * 0.4);
            Rgb c = v > 1.2 ? col("deepsea") : v < -1.2 ? col("ink") : col("night");
            if (chance(x, y, GROTTO_WALL, 3)) c = col("teal");
            img.set(x, y, dither(c, col("ink"), 5, x, y));
        }
    return img;
}

}  // namespace

void drawDeep(Sheet& s) {
    put(s, SEA_STONE, seaStone(), SRC);
    put(s, WEEDY_SEA_STONE, weedySeaStone(), SRC);
    put(s, GROTTO_WALL, grottoWall(), SRC);
}
