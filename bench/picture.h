// A game-like 320x240 picture at 2 or 3 bytes a pixel for the scaler
// benchmarks, in rows of exactly 320 pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/scalers.h"

// Sky in bands, a background of hills, a ground of 16x16 tiles, a few
// sprites and a status line of text: the mix of flat areas and edges that
// a frame of play has.
struct Frame {
    int bytes, srcPitch, dstPitch;
    std::vector<uint8_t> src, dst, work;
    explicit Frame(int b) : bytes(b), srcPitch(SRC_W * b), dstPitch(640 * b) {
        src.resize((size_t)srcPitch * SRC_H);
        dst.resize((size_t)dstPitch * 480);
        work.resize(614400);   // the smoothing work buffer
        for (int y = 0; y < SRC_H; y++)
            for (int x = 0; x < SRC_W; x++) put(x, y, colourAt(x, y));
    }
    uint32_t rgb(int r, int g, int b) const {
        return bytes == 2 ? (uint32_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)) : (uint32_t)(r << 16 | g << 8 | b);
    }
    uint32_t colourAt(int x, int y) const {
        if (y >= 192) {   // status bar: black with text
            bool ink = y >= 200 && y < 208 && x % 8 < 6 && ((x / 8 * 7 + y) % 5 < 3);
            return ink ? rgb(255, 255, 255) : rgb(0, 0, 0);
        }
        int tileX = x % 16, tileY = y % 16;
        if (y >= 160 || (y >= 112 && x >= 96 && x < 160)) {   // ground and a ledge of tiles
            if (tileY == 0) return rgb(60, 200, 60);
            if (tileX == 0 || tileY == 15) return rgb(40, 24, 8);
            return ((tileX * 3 + tileY * 5) % 11 == 0) ? rgb(150, 100, 50) : rgb(120, 80, 40);
        }
        int sx = x - 200, sy = y - 144;   // a sprite
        if (sx >= 0 && sx < 16 && sy >= 0 && sy < 16 && (sx - 8) * (sx - 8) + (sy - 8) * (sy - 8) < 50)
            return (sx + sy) % 4 ? rgb(250, 220, 40) : rgb(20, 20, 20);
        int hill = 120 + (x * 7 % 64 < 32 ? x * 7 % 32 : 32 - x * 7 % 32);
        if (y > hill) return rgb(40, 90, 60);
        return rgb(80, 120, 200 + y / 8 % 2 * 20);   // banded sky
    }
    void put(int x, int y, uint32_t v) {
        uint8_t* p = &src[(size_t)y * srcPitch + x * bytes];
        for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
    }
    uint32_t mask() const { return bytes == 2 ? channelLowBitMask(11, 5, 0, 2) : channelLowBitMask(16, 8, 0, 3); }
};

