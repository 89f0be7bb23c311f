// Small drawing helpers shared by the program-drawn tiles and scenes. All
// randomness is a hash of position and seed, so every build draws the same.
#pragma once
#include "art.h"
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>

inline uint32_t noise(int x, int y, int seed) {
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// True for about percent in a hundred positions.
inline bool chance(int x, int y, int seed, int percent) { return (int)(noise(x, y, seed) % 100) < percent; }

// Ordered 4x4 dithering between two colours: amount 0 gives a, 16 gives b.
inline Rgb dither(Rgb a, Rgb b, int amount, int x, int y) {
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return amount > bayer[y & 3][x & 3] ? b : a;
}

inline Image filled(Rgb c) { return Image(16, 16, c); }

inline void hline(Image& img, int x0, int x1, int y, Rgb c) {
    for (int x = x0; x <= x1; x++) img.set(x, y, c);
}

inline void vline(Image& img, int x, int y0, int y1, Rgb c) {
    for (int y = y0; y <= y1; y++) img.set(x, y, c);
}

// A raised box: light on the top and left edges, dark on the bottom and right.
inline void bevel(Image& img, int x, int y, int w, int h, Rgb light, Rgb dark) {
    hline(img, x, x + w - 1, y, light);
    vline(img, x, y, y + h - 1, light);
    hline(img, x, x + w - 1, y + h - 1, dark);
    vline(img, x + w - 1, y + 1, y + h - 1, dark);
}

inline void disc(Image& img, double cx, double cy, double r, Rgb c) {
    for (int y = (int)(cy - r - 1); y <= (int)(cy + r + 1); y++)
        for (int x = (int)(cx - r - 1); x <= (int)(cx + r + 1); x++)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) img.set(x, y, c);
}

inline void line(Image& img, int x0, int y0, int x1, int y1, Rgb c) {
    int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; i++)
        img.set(x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0), c);
}

struct Shades {
    Rgb light, mid, dark;
};

inline Shades shades(const char* light, const char* mid, const char* dark) { return {col(light), col(mid), col(dark)}; }

// Speckles of two colours over a cell, for earth, sand and stone.
inline void speckle(Image& img, int y0, int y1, Rgb a, Rgb b, int seed, int percent) {
    for (int y = y0; y <= y1; y++)
        for (int x = 0; x < 16; x++) {
            if (chance(x, y, seed, percent)) img.set(x, y, a);
            else if (chance(x, y, seed + 1, percent / 2)) img.set(x, y, b);
        }
}

// Running bond of bricks rowH high and brickW wide; rows alternate by half a
// brick so the cell tiles with itself both ways.
inline void bricks(Image& img, int rowH, int brickW, Shades s, Rgb mortar, int seed) {
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int row = y / rowH, bx = (x + (row % 2) * brickW / 2) % brickW, by = y % rowH;
            Rgb c = s.mid;
            if (by == rowH - 1 || bx == brickW - 1) c = mortar;
            else if (by == 0 || bx == 0) c = s.light;
            else if (by == rowH - 2 || bx == brickW - 2) c = s.dark;
            else if (chance(x, y, seed, 12)) c = s.dark;
            img.set(x, y, c);
        }
}

// Square blocks of size n with bevelled edges and a little wear.
inline void blocks(Image& img, int n, Shades s, Rgb gap, int seed) {
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int bx = x % n, by = y % n;
            Rgb c = chance(x, y, seed, 14) ? s.dark : s.mid;
            if (bx == n - 1 || by == n - 1) c = gap;
            else if (bx == 0 || by == 0) c = s.light;
            else if (bx == n - 2 || by == n - 2) c = s.dark;
            img.set(x, y, c);
        }
}
