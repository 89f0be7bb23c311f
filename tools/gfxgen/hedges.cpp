// The hedge garden's backdrop: clipped hedge walls, their rounded crowns and
// the arches cut through them. Dark leaves, so a hedge never reads as ground.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the hedge drawing";

// Leaves in clumps: a dark base with lighter sprigs where the light falls.
Rgb leaf(int x, int y, int seed) {
    const int n = (int)(noise(x / 2, y / 2, seed) % 100);
    if (n < 18) return col("dusk");
    if (n < 30 || chance(x, y, seed + 7, 10)) return col("green");
    return col("forest");
}

Image hedgeWall() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) img.set(x, y, leaf(x, y, 139));
    return img;
}

// The clipped top: a rounded edge over the wall, see-through above it.
Image hedgeTop() {
    Image img(16, 16);
    for (int x = 0; x < 16; x++) {
        const int top = 4 + (int)(noise(x, 0, 158) % 2) + (x < 2 || x > 13 ? 1 : 0);
        for (int y = top; y < 16; y++) img.set(x, y, leaf(x, y, 158));
        img.set(x, top, col("green"));
    }
    return img;
}

// The top of an arch: hedge above and at the sides, the round opening below.
Image hedgeArch() {
    Image img = hedgeWall();
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const double dx = x - 7.5, dy = y - 16.0;
            if (dx * dx + dy * dy < 7.0 * 7.0) img.set(x, y, KEY);
            else if (dx * dx + dy * dy < 8.2 * 8.2) img.set(x, y, col("dusk"));
        }
    return img;
}

}  // namespace

void drawHedges(Sheet& s) {
    put(s, HEDGE_WALL, hedgeWall(), SRC);
    put(s, HEDGE_TOP, hedgeTop(), SRC);
    put(s, HEDGE_ARCH, hedgeArch(), SRC);
}
