// The ice caves: the dim frozen wall behind the sprites, plain and with a
// cluster of frost crystals grown on it.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

// Faceted ice: slanting bands of two dim blues, one fine crack along each
// pale band and a rare glint. Each edge of a band costs the doubled
// picture's smoothing, so the wall keeps few of them and stays background.
Image iceWall() {
    Image img = filled(col("haze"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int band = (x + 2 * y) % 16;   // repeats across cells both ways
            if (band < 4) img.set(x, y, col("mist"));
            else if (band == 4) img.set(x, y, col("navy"));
            else if (chance(x, y, 239, 1)) img.set(x, y, col("fog"));
        }
    return img;
}

Image frostCrystals() {
    Image img = iceWall();
    for (auto [x, h] : {std::pair{4, 6}, std::pair{7, 9}, std::pair{10, 5}}) {
        for (int y = 15 - h; y < 16; y++) {
            int half = y < 15 - h + 2 ? 0 : 1;
            for (int dx = -half; dx <= half; dx++) img.set(x + dx, y, dx < 0 ? col("ice") : dx ? col("sky") : col("pale"));
        }
    }
    return img;
}

}  // namespace

void drawIceCaves(Sheet& s) {
    const char* src = "the ice caves";
    put(s, ICE_WALL, iceWall(), src);
    put(s, FROST_CRYSTALS, frostCrystals(), src);
}
