// The works' backdrop: pipes standing and lying along the walls and the
// riveted metal wall behind them, dim steel so they never pass for girders.
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the pipes drawing";

// A pipe across the cell, lit along one edge, with a flange in the middle.
Image pipe(bool upright) {
    Image img(16, 16);
    for (int a = 0; a < 16; a++)
        for (int b = 4; b < 12; b++) {
            Rgb c = b == 4 ? col("dusk") : b < 7 ? col("fog") : b < 10 ? col("mist") : col("haze");
            if (a >= 6 && a <= 9) c = b == 4 || b == 11 ? col("dusk") : a == 6 ? col("fog") : col("slate");
            if (upright) img.set(b, a, c);
            else img.set(a, b, c);
        }
    for (int b : {3, 12})
        for (int a = 6; a <= 9; a++) {
            if (upright) img.set(b, a, col("dusk"));
            else img.set(a, b, col("dusk"));
        }
    return img;
}

// Dark, so white spikes and skulls stand out in front of it.
Image metalWall() {
    Image img = filled(col("dusk"));
    hline(img, 0, 15, 0, col("haze"));
    vline(img, 0, 0, 15, col("haze"));
    hline(img, 0, 15, 15, col("ink"));
    vline(img, 15, 0, 15, col("ink"));
    for (int p : {3, 12})
        for (int q : {3, 12}) img.set(p, q, col("mist"));
    for (int y = 5; y < 11; y++)
        if (y % 2) hline(img, 5, 10, y, col("night"));
    return img;
}

}  // namespace

void drawPipes(Sheet& s) {
    put(s, PIPE_UPRIGHT, pipe(true), SRC);
    put(s, PIPE_LYING, pipe(false), SRC);
    put(s, METAL_WALL, metalWall(), SRC);
}
