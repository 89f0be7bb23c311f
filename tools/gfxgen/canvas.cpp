// Picture operations and the BMP writer and reader.
#include "canvas.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "res/safefile.h"

// Composes pictures pixel by pixel and turns them into BMP bytes and back. Apart from recolour,
// which walks px directly, the drawing operations go through get, set and solid, so whatever hangs
// over an edge is clipped and reads outside count as KEY. fillRect, blit, outline and recolour
// change the picture they are given, while the others return a new one. writeBMP and readBMP share
// rowBytes and one header layout, so a change to one must be matched in the other.
void fillRect(Image& img, int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) img.set(i, j, c);
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.h; j++)
        for (int i = 0; i < src.w; i++)
            if (src.solid(i, j)) dst.set(x + i, y + j, src.get(i, j));
}

Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) out.set(i, j, src.get(x + i, y + j));
    return out;
}

Image mirror(const Image& src) {
    Image out(src.w, src.h);
    for (int j = 0; j < src.h; j++)
        for (int i = 0; i < src.w; i++) out.set(src.w - 1 - i, j, src.get(i, j));
    return out;
}

Image scaled(const Image& src, int k) {
    Image out(src.w * k, src.h * k);
    for (int j = 0; j < out.h; j++)
        for (int i = 0; i < out.w; i++) out.set(i, j, src.get(i / k, j / k));
    return out;
}

Image smoothDouble(const Image& src) {
    Image out(src.w * 2, src.h * 2);
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) {
            // b, h, d and f are the neighbours above, below, left and right. An output corner
            // takes their colour where the two sides meeting there agree. At the top left corner
            // of a solid block b and d are both KEY, so e0 becomes KEY and the corner is rounded;
            // flat areas and straight edges stay as they are.
            Rgb e = src.get(x, y), b = src.get(x, y - 1), h = src.get(x, y + 1);
            Rgb d = src.get(x - 1, y), f = src.get(x + 1, y);
            Rgb e0 = e, e1 = e, e2 = e, e3 = e;
            if (!(b == h) && !(d == f)) {
                if (d == b) e0 = d;
                if (b == f) e1 = f;
                if (d == h) e2 = d;
                if (h == f) e3 = f;
            }
            out.set(2 * x, 2 * y, e0);
            out.set(2 * x + 1, 2 * y, e1);
            out.set(2 * x, 2 * y + 1, e2);
            out.set(2 * x + 1, 2 * y + 1, e3);
        }
    return out;
}

void outline(Image& img, Rgb c) {
    // Neighbours are tested on an untouched copy; otherwise each painted pixel would count as
    // drawn and the outline would spread across the picture.
    Image src = img;
    for (int y = 0; y < img.h; y++)
        for (int x = 0; x < img.w; x++)
            if (!src.solid(x, y) &&
                (src.solid(x - 1, y) || src.solid(x + 1, y) || src.solid(x, y - 1) || src.solid(x, y + 1)))
                img.set(x, y, c);
}

void recolour(Image& img, Rgb from, Rgb to) {
    for (Rgb& p : img.px)
        if (p == from) p = to;
}

static void put16(std::vector<unsigned char>& v, unsigned x) {
    v.push_back((unsigned char)x);
    v.push_back((unsigned char)(x >> 8));
}

static void put32(std::vector<unsigned char>& v, unsigned long x) {
    put16(v, (unsigned)(x & 0xffff));
    put16(v, (unsigned)(x >> 16));
}

// Reads low byte first and checks no bounds, so the caller must know that at + 3 lies inside v.
static unsigned long get32(const std::vector<unsigned char>& v, size_t at) {
    return v[at] | (v[at + 1] << 8) | (v[at + 2] << 16) | ((unsigned long)v[at + 3] << 24);
}

// Rounds a row up to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored as 16.
static int rowBytes(int w) { return (w * 3 + 3) & ~3; }

bool writeBMP(const std::string& path, const Image& img) {
    const unsigned long data = (unsigned long)rowBytes(img.w) * img.h;
    std::vector<unsigned char> f;
    f.push_back('B');
    f.push_back('M');
    put32(f, 54 + data);
    put32(f, 0);
    put32(f, 54);
    put32(f, 40);
    put32(f, (unsigned long)img.w);
    put32(f, (unsigned long)img.h);
    put16(f, 1);
    put16(f, 24);
    put32(f, 0);  // no compression
    put32(f, data);
    put32(f, 2835);  // 72 dpi
    put32(f, 2835);
    put32(f, 0);
    put32(f, 0);
    // The bottom row goes first, as a positive height in the header demands. Each row ends on a
    // multiple of 4 after the 54 header bytes, so the total size is enough to work out the
    // padding.
    for (int y = img.h - 1; y >= 0; y--) {
        for (int x = 0; x < img.w; x++) {
            Rgb c = img.get(x, y);
            f.push_back(c.b);
            f.push_back(c.g);
            f.push_back(c.r);
        }
        while ((f.size() - 54) % 4) f.push_back(0);
    }
    return writeFileSafely(path.c_str(), f.data(), (long)f.size()) == 0;
}

bool readBMP(const std::string& path, Image& img, std::string& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = "cannot read " + path;
        return false;
    }
    std::vector<unsigned char> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') {
        err = path + " is not a BMP file";
        return false;
    }
    unsigned long offset = get32(f, 10);
    // A top-down file has a negative height, which arrives here either below zero or far above
    // 8192, depending on the width of long; the range test rejects both.
    long w = (long)get32(f, 18), h = (long)get32(f, 22);
    unsigned bits = f[28] | (f[29] << 8);
    if (bits != 24 || get32(f, 30) != 0 || w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        err = path + " is not an uncompressed 24-bit bottom-up BMP";
        return false;
    }
    // The offset is compared first because the unsigned subtraction would wrap if it were past the
    // end.
    if (offset > f.size() || f.size() - offset < (unsigned long)rowBytes((int)w) * h) {
        err = path + " is truncated";
        return false;
    }
    img = Image((int)w, (int)h);
    for (int y = 0; y < h; y++) {
        const unsigned char* row = &f[offset + (size_t)rowBytes((int)w) * (h - 1 - y)];
        for (int x = 0; x < w; x++) img.set(x, y, Rgb{row[3 * x + 2], row[3 * x + 1], row[3 * x]});
    }
    return true;
}
