// Darkening without SDL, so that it runs anywhere the scalers do.
#include "gfx/darken.h"

namespace {

// The processor's own word: four or eight bytes a step, whichever it
// works on at once. Rows start on 4-byte boundaries only.
typedef uintptr_t __attribute__((may_alias, aligned(4))) word;
constexpr word EVERY_BYTE = ~word(0) / 0xff;   // 0x0101...

// 5-6-5 or 5-5-5 pixels halved with the lowest bit of each channel
// dropped: (p & m) >> 1, spelt so that it is one instruction where a shift
// comes free with an operand.
inline word half16(word p, word halfMask) { return p >> 1 & halfMask; }
// 8-bit channels, each rounded up: (c + 1) / 2 is c less its half rounded
// down, and no byte borrows from the next. halfMask holds 0x7f in every
// byte.
inline word half24(word p, word halfMask) { return p - (p >> 1 & halfMask); }

// One row, STEP bytes a step (a row is whole steps): all the step's words
// read, then all written, so that they move in pairs or more where they can.
template <int STEP>
void darkenRow(word* p, const word* end, auto half) {
    constexpr int N = STEP / sizeof(word);
    for (; p < end; p += N) {
        word w[N];
#pragma GCC unroll 8
        for (int i = 0; i < N; i++) w[i] = p[i];
#pragma GCC unroll 8
        for (int i = 0; i < N; i++) p[i] = half(w[i]);
    }
}

}  // namespace

// SDL's blit at alpha 128 halves 5-6-5 and 5-5-5 pixels with their lowest
// channel bits dropped, and rounds 8-bit channels up. Both work on whole
// words, several 2-byte pixels or bytes of 3-byte ones at a time, with no
// carry between channels.
void darkenPixels(uint8_t* pixels, int pitch, int rows, int bytesPerPixel, uint32_t lowMask) {
    static_assert(DARKEN_W * 2 % 16 == 0 && DARKEN_W * 3 % 32 == 0, "rows of whole steps");
    int words = DARKEN_W * bytesPerPixel / sizeof(word);
    // Both masks come from lowMask, not from constants: held in a register,
    // a mask lets the shift come free with the and.
    word halfMask = bytesPerPixel == 2 ? (lowMask | lowMask << 16) * (~word(0) / 0xffffffffu) >> 1
                                       : (lowMask & 0xff) * EVERY_BYTE >> 1;
    for (int y = 0; y < rows; y++) {
        word* p = (word*)(pixels + y * pitch);
        if (bytesPerPixel == 2)
            darkenRow<16>(p, p + words, [=](word w) { return half16(w, halfMask); });
        else
            darkenRow<32>(p, p + words, [=](word w) { return half24(w, halfMask); });
    }
}
