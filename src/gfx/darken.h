// The darkening of the game area on raw pixel memory: what SDL's blit of
// black at alpha 128 gives, done on whole words.
#pragma once
#include <cstdint>

constexpr int DARKEN_W = 320;   // pixels of a row

// Darkens rows of DARKEN_W pixels at 2 bytes (5-6-5 or 5-5-5, with lowMask
// from channelLowBitMask) or 3 bytes (8 bits a channel); each row starts on
// a 4-byte boundary.
void darkenPixels(uint8_t* pixels, int pitch, int rows, int bytesPerPixel, uint32_t lowMask);
