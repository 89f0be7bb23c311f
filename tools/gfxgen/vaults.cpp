// The rainbow vaults: the violet brick wall of the crypt behind the sprites
// and the lit crystal panes set into it.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

// Darker than the solid violet brick and only lightly specked, so a player
// sees it is only wall.
void vaultBricks(Image& img) {
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int row = y / 4, bx = (x + (row % 2) * 4) % 8, by = y % 4;
            Rgb c = col("night");
            if (by == 3 || bx == 7) c = col("ink");
            else if (by == 0 && bx < 6) c = col("plum");
            else if (chance(x, y, 238, 3)) c = col("dusk");
            img.set(x, y, c);
        }
}

Image vaultWall() {
    Image img(16, 16);
    vaultBricks(img);
    return img;
}

// A round-topped pane of six coloured strips, dark-framed.
Image rainbowWindow() {
    Image img = vaultWall();
    static const char* strips[6] = {"red", "orange", "yellow", "green", "blue", "violet"};
    for (int y = 2; y < 15; y++)
        for (int x = 3; x < 13; x++) {
            bool corner = y == 2 && (x == 3 || x == 12);
            if (corner) continue;
            bool frame = x == 3 || x == 12 || y == 2 || y == 14;
            img.set(x, y, frame ? col("ink") : col(strips[(x - 4) * 6 / 8]));
        }
    for (int y = 3; y < 14; y += 4) hline(img, 4, 11, y + 2, col("plum"));
    return img;
}

}  // namespace

void drawVaults(Sheet& s) {
    const char* src = "the rainbow vaults";
    put(s, VAULT_WALL, vaultWall(), src);
    put(s, RAINBOW_WINDOW, rainbowWindow(), src);
}
