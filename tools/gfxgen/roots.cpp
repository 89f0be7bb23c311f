// The woods' backdrop below the trees: roots reaching down into dark soil.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the roots drawing";

Image roots() {
    Image img = filled(col("dusk"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (chance(x, y, 174, 8)) img.set(x, y, col("night"));
    // three roots winding down, thinning as they go
    for (int k = 0; k < 3; k++) {
        const int x0 = 2 + k * 5;
        for (int y = 0; y < 16; y++) {
            const int x = x0 + (int)(1.8 * std::sin(y * 0.5 + k * 2.0));
            img.set(x, y, col("umber"));
            if (y < 10 - k * 2) img.set(x + 1, y, col("brown"));
        }
    }
    return img;
}

}  // namespace

void drawRoots(Sheet& s) { put(s, ROOTS, roots(), SRC); }
