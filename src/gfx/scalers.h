// The three ways of doubling the 320x240 picture to 640x480: plain
// doubling, smoothing and Scale2X. Each works on 2- or 3-byte pixels of one
// shared format, in rows that start on 4-byte boundaries, in raw memory:
// the video module locks its surfaces around them.
//
// Each scaler exists as portable code and, where the processor has them,
// as vector code with the same output to the pixel. The path is chosen at
// the first use: the fastest one, the portable one when the environment
// holds G3_SIMD=0, or the one it names (G3_SIMD=sse2).
#pragma once
#include <cstdint>

constexpr int SRC_W = 320;   // source pixels per row
constexpr int SRC_H = 240;   // source rows

// Doubles every pixel into a 2x2 block.
void zoom2Pixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel);
// Scale2X with the picture's border replicated.
void scale2xPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel);
// Smoothing: new pixels are means of their neighbours. lowMask clears the
// lowest bit of each channel; work is the AABUF_SIZE-byte buffer; dst
// points at the first row of the 480-row picture.
void antiAlias2Pixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel,
                      uint32_t lowMask, uint8_t* work);
// The mask that clears the lowest bit of each of the three channels.
uint32_t channelLowBitMask(int rShift, int gShift, int bShift, int bytesPerPixel);

// The paths this processor runs: path 0 is the portable one.
int scalerPathCount();
// The name of a path ("portable", "sse2", "avx2", "neon"), or null.
const char* scalerPathName(int path);
// The path in use.
int scalerPath();
// Uses path from now on; false when there is no such path.
bool useScalerPath(int path);
