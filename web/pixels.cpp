/*
 * Converts a picture in one pass, row by row, advancing dst without gaps.
 */
#include "pixels.h"

void webPixelsToRgba(const uint16_t* src, int pitch, int w, int h, uint8_t* dst) {
    for (int y = 0; y < h; y++) {
        // pitch counts bytes, so the step needs a byte pointer.
        const uint16_t* row = (const uint16_t*)((const uint8_t*)src + y * pitch);
        for (int x = 0; x < w; x++) {
            unsigned p = row[x];
            unsigned r = p >> 11, g = (p >> 5) & 63, b = p & 31;
            // r = 16 gives 128 | 4 = 132.
            dst[0] = (uint8_t)(r << 3 | r >> 2);
            dst[1] = (uint8_t)(g << 2 | g >> 4);
            dst[2] = (uint8_t)(b << 3 | b >> 2);
            dst[3] = 255;
            dst += 4;
        }
    }
}
