// The three ways of doubling the 320x240 picture to 640x480: plain
// doubling, smoothing and Scale2X. Each works on 2- or 3-byte pixels of one
// shared format. The *Pixels functions take raw memory (tests and
// benchmarks call them directly); zoom2, antiAlias2 and Scale2X lock
// screen and fscreen and call them.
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

// screen into fscreen.
void zoom2();
void antiAlias2();
void Scale2X();
