// The picture of the game, 16-bit 5-6-5 pixels, as the canvas's 8-bit RGBA.
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Writes w x h pixels of src (pitch in bytes) into dst, 4 bytes a pixel,
// rows packed. Each channel is widened by repeating its top bits, so black
// stays 0 and full red, green or blue becomes 255; alpha is always 255.
void webPixelsToRgba(const uint16_t* src, int pitch, int w, int h, uint8_t* dst);

#ifdef __cplusplus
}
#endif
