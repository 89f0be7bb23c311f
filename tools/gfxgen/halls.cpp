// The back walls of the indoor levels, dim and flat behind the sprites so
// the floors and the hazards stand out: the trial halls' warm panelling,
// the works' three sheds (the riveted metal wall is pipes.cpp's) and the
// lift shafts that pierce the ceilings.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the halls drawing";

// Dark ashlar in long courses: warm, so grey stone reads in front of it.
Image hallWall() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int course = y / 8, bx = (x + course * 8) % 16, by = y % 8;
            Rgb c = dither(col("umber"), col("night"), 5, x, y);
            if (by == 7 || bx == 15) c = col("ink");
            else if (by == 0 && bx < 14) c = col("wine");
            img.set(x, y, c);
        }
    return img;
}

// Corrugated sheet, ribs upright: the brick mill's shed.
Image rustWall() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int rib = x % 4;
            Rgb c = rib == 0 ? col("wine") : rib == 3 ? col("ink") : col("umber");
            if (rib != 3 && chance(x, y, RUST_WALL, 8)) c = col("brown");
            img.set(x, y, c);
        }
    hline(img, 0, 15, 15, col("ink"));
    for (int x : {1, 9}) img.set(x, 13, col("brown"));
    return img;
}

// Tiled panels lit by a small window each: the cooling halls.
Image coolingWall() {
    Image img = filled(col("navy"));
    bevel(img, 0, 0, 16, 16, col("deepsea"), col("ink"));
    for (int y = 2; y < 14; y++)
        for (int x = 2; x < 14; x++)
            if ((x + y) % 5 == 0) img.set(x, y, col("deepsea"));
    fillRect(img, 6, 5, 4, 5, col("ink"));
    fillRect(img, 7, 6, 2, 3, col("teal"));
    return img;
}

// A dark opening in the ceiling with the lift's two guide rails.
Image shaft() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) img.set(x, y, dither(col("night"), col("ink"), y, x, y));
    for (int x : {1, 14}) {
        vline(img, x, 0, 15, col("slate"));
        for (int y = 2; y < 16; y += 5) img.set(x, y, col("silver"));
    }
    vline(img, 0, 0, 15, col("ink"));
    vline(img, 15, 0, 15, col("ink"));
    return img;
}

}  // namespace

void drawHalls(Sheet& s) {
    put(s, HALL_WALL, hallWall(), SRC);
    put(s, RUST_WALL, rustWall(), SRC);
    put(s, COOLING_WALL, coolingWall(), SRC);
    put(s, SHAFT, shaft(), SRC);
}
