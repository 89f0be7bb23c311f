// Pictures in memory: RGB pixels with magenta as the see-through colour,
// the few operations the generator composes them with, and BMP files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The game's colour key: pixels of this colour are not drawn.
constexpr Rgb KEY{255, 0, 255};

struct Image {
    int w = 0, h = 0;
    std::vector<Rgb> px;

    Image() = default;
    Image(int width, int height, Rgb fill = KEY) : w(width), h(height), px((size_t)width * height, fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // KEY outside the picture, so edge tests need no special case.
    Rgb get(int x, int y) const { return inside(x, y) ? px[(size_t)y * w + x] : KEY; }
    void set(int x, int y, Rgb c) {
        if (inside(x, y)) px[(size_t)y * w + x] = c;
    }
    bool solid(int x, int y) const { return !(get(x, y) == KEY); }
};

void fillRect(Image& img, int x, int y, int w, int h, Rgb c);
// Draws src with its top-left corner at (x, y), leaving out its KEY pixels.
void blit(Image& dst, const Image& src, int x, int y);
Image crop(const Image& src, int x, int y, int w, int h);
Image mirror(const Image& src);
// Each pixel becomes a k x k square.
Image scaled(const Image& src, int k);
// Doubles the picture with rounded diagonals (pixel-art doubling).
Image smoothDouble(const Image& src);
// Paints every KEY pixel next to (4-neighbour) a drawn pixel with c.
void outline(Image& img, Rgb c);
// Replaces every pixel of colour from with to.
void recolour(Image& img, Rgb from, Rgb to);

// 24-bit uncompressed BMP, bottom-up rows padded to 4 bytes. False on a
// failed write; the file is written whole or not at all.
bool writeBMP(const std::string& path, const Image& img);
// Reads a 24-bit uncompressed BMP as writeBMP writes it. False, with a
// reason in err, for anything else or a truncated file.
bool readBMP(const std::string& path, Image& img, std::string& err);
