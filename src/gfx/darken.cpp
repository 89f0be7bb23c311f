// Darkening without SDL, so that it runs anywhere the scalers do.
#include "gfx/darken.h"

// SDL's blit at alpha 128 halves 5-6-5 and 5-5-5 pixels with their lowest
// channel bits dropped, and rounds 8-bit channels up: (c + 1) / 2. Both
// work on whole words, two 2-byte pixels or four bytes of 3-byte ones at
// a time, with no carry between channels.
void darkenPixels(uint8_t* pixels, int pitch, int rows, int bytesPerPixel, uint32_t lowMask) {
    typedef uint32_t __attribute__((may_alias)) word;
    int words = DARKEN_W * bytesPerPixel / 4;
    uint32_t m = lowMask | lowMask << 16;
    for (int y = 0; y < rows; y++) {
        word* p = (word*)(pixels + y * pitch);
        if (bytesPerPixel == 2)
            for (int i = 0; i < words; i++) p[i] = (p[i] & m) >> 1;
        else
            for (int i = 0; i < words; i++) p[i] = (p[i] >> 1 & 0x7f7f7f7f) + (p[i] & 0x01010101);
    }
}
