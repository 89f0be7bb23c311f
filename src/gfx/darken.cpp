// Darkening without SDL, so that it runs anywhere the scalers do.
#include "gfx/darken.h"

namespace {

typedef uint32_t __attribute__((may_alias)) word;

// 5-6-5 or 5-5-5 pixel pairs halved with the lowest bit of each channel
// dropped: (p & m) >> 1, spelt so that it is one instruction where a shift
// comes free with an operand.
inline uint32_t half16(uint32_t p, uint32_t halfMask) { return p >> 1 & halfMask; }
// Four 8-bit channels, each rounded up: (c + 1) / 2.
inline uint32_t half24(uint32_t p) { return (p >> 1 & 0x7f7f7f7f) + (p & 0x01010101); }

}  // namespace

// SDL's blit at alpha 128 halves 5-6-5 and 5-5-5 pixels with their lowest
// channel bits dropped, and rounds 8-bit channels up. Both work on whole
// words, two 2-byte pixels or four bytes of 3-byte ones at a time, with no
// carry between channels; four words a step, as a row always has.
void darkenPixels(uint8_t* pixels, int pitch, int rows, int bytesPerPixel, uint32_t lowMask) {
    static_assert(DARKEN_W * 2 / 4 % 4 == 0 && DARKEN_W * 3 / 4 % 4 == 0, "rows of whole steps");
    int words = DARKEN_W * bytesPerPixel / 4;
    uint32_t halfMask = (lowMask | lowMask << 16) >> 1;
    for (int y = 0; y < rows; y++) {
        word* p = (word*)(pixels + y * pitch);
        word* end = p + words;
        if (bytesPerPixel == 2)
            for (; p < end; p += 4) {
                uint32_t a = p[0], b = p[1], c = p[2], d = p[3];
                p[0] = half16(a, halfMask);
                p[1] = half16(b, halfMask);
                p[2] = half16(c, halfMask);
                p[3] = half16(d, halfMask);
            }
        else
            for (; p < end; p += 4) {
                uint32_t a = p[0], b = p[1], c = p[2], d = p[3];
                p[0] = half24(a);
                p[1] = half24(b);
                p[2] = half24(c);
                p[3] = half24(d);
            }
    }
}
