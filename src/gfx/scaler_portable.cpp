// The portable scalers: plain integer code for any processor, fast without
// vector registers and without unaligned word access.
//
// 2-byte pixels move two to a 32-bit word (the left pixel in the low half),
// so one comparison or one addition serves two pixels where the rule
// allows. 3-byte pixels are widened, four from three aligned words, into a
// row of 32-bit values, and the results are packed back four to three
// words. Scale2X at either size doubles a row as plain doubling does, then
// writes again only the pixels its rule changes; at 3 bytes those few are
// the only pixels written a byte at a time.
//
// Rows start on 4-byte boundaries, as SDL lays out its surfaces.
#include "gfx/scaler_kernels.h"
#include "gfx/scalers.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel pairs assume the left pixel in the low half");

namespace {

// Pixel memory is plain bytes from SDL or a test; read it through
// aliasing-safe types.
typedef uint32_t __attribute__((may_alias)) px32;
// Two destination words stored as one where the processor can.
typedef uint64_t __attribute__((may_alias)) px64;
typedef uint16_t __attribute__((may_alias)) px16;

constexpr int PAIRS = SRC_W / 2;   // 2-byte pixel pairs, or 3-byte pixel pairs, per source row
constexpr int WORDS24 = SRC_W * 3 / 4;   // words of a 3-byte source row

const px32* row32(const uint8_t* base, int pitch, int y) { return (const px32*)(base + y * pitch); }
px32* row32(uint8_t* base, int pitch, int y) { return (px32*)(base + y * pitch); }

// The two words of a 2-byte pair doubled: left pixel twice, right pixel
// twice. As products they become a shift and an add, with no mask to keep
// in a register.
inline uint32_t leftTwice(uint32_t w) { return (w & 0xffff) * 0x10001; }
inline uint32_t rightTwice(uint32_t w) { return (w >> 16) * 0x10001; }
inline uint64_t doubled(uint32_t w) { return leftTwice(w) | (uint64_t)rightTwice(w) << 32; }

// --- 3-byte rows ---

// Three words of a 3-byte row into its four pixels.
inline void widen4(const px32* w, uint32_t p[4]) {
    uint32_t w0 = w[0], w1 = w[1], w2 = w[2];
    p[0] = w0 & 0xffffff;
    p[1] = w0 >> 24 | (w1 & 0xffff) << 8;
    p[2] = w1 >> 16 | (w2 & 0xff) << 16;
    p[3] = w2 >> 8;
}

// Source row into 32-bit pixels out[0..319].
void widen24(const uint8_t* src, uint32_t* out) {
    const px32* w = (const px32*)src;
    for (int i = 0; i < WORDS24; i += 3, out += 4) widen4(w + i, out);
}

// Four 24-bit pixels (top bytes clear) as three words.
inline void pack24(px32* d, uint32_t p0, uint32_t p1, uint32_t p2, uint32_t p3) {
    d[0] = p0 | p1 << 24;
    d[1] = p1 >> 8 | p2 << 16;
    d[2] = p2 >> 16 | p3 << 8;
}

// --- plain doubling ---

// Four pairs a step: eight double-word stores. Kept out of line, where
// the compiler holds all its pointers in registers.
__attribute__((noinline)) void zoom2Row16(const px32* __restrict s, px64* __restrict d0, px64* __restrict d1) {
    static_assert(PAIRS % 4 == 0, "rows of whole steps");
    for (int n = PAIRS / 4; n > 0; n--, s += 4, d0 += 4, d1 += 4) {
        uint64_t a = doubled(s[0]), b = doubled(s[1]), c = doubled(s[2]), d = doubled(s[3]);
        d0[0] = a;
        d0[1] = b;
        d0[2] = c;
        d0[3] = d;
        d1[0] = a;
        d1[1] = b;
        d1[2] = c;
        d1[3] = d;
    }
}

void zoom2Rows16(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++)
        zoom2Row16(row32(src, srcPitch, y), (px64*)row32(dst, dstPitch, 2 * y), (px64*)row32(dst, dstPitch, 2 * y + 1));
}

// Four pixels (three source words) a step, straight into six words of
// each destination row.
__attribute__((noinline)) void zoom2Row24(const px32* __restrict s, px32* __restrict d0, px32* __restrict d1) {
    for (int i = 0; i < WORDS24; i += 3, s += 3, d0 += 6, d1 += 6) {
        uint32_t p[4];
        widen4(s, p);
        pack24(d0, p[0], p[0], p[1], p[1]);
        pack24(d0 + 3, p[2], p[2], p[3], p[3]);
        pack24(d1, p[0], p[0], p[1], p[1]);
        pack24(d1 + 3, p[2], p[2], p[3], p[3]);
    }
}

void zoom2Rows24(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++)
        zoom2Row24(row32(src, srcPitch, y), row32(dst, dstPitch, 2 * y), row32(dst, dstPitch, 2 * y + 1));
}

// --- Scale2X ---
//
// A row of 2-byte pixels is doubled first, as plain doubling does it; then
// only the pixels the rule changes are written again, one at a time: for a
// handheld's picture, a few in each row. Pixel
// E changes only where B != H and D != F, and then each of its four takes
// the value of the two neighbours that meet at its corner where they are
// equal: top left D = B, top right B = F, bottom left D = H, bottom right
// H = F. Of each row's two only one can hold, and the new pixel is B or H.

// Whether the top half of x equals the bottom half of y.
inline bool topIsBottom(uint32_t x, uint32_t y) { return (x ^ y << 16) < 0x10000; }

// The pixels that change in the pair w, with B and H the pairs above and
// below it and prev and next the pairs beside it, written over its doubled
// pixels in the destination pairs t (top) and b (bottom).
inline void changePair16(uint32_t B, uint32_t H, uint32_t prev, uint32_t w, uint32_t next, px16* t, px16* b) {
    // The product of two 16-bit differences is nought just where one of
    // them is: B ^ H against D ^ F, for the left pixel the top half of
    // prev ^ w, for the right one the bottom half of w ^ next.
    uint32_t bh = B ^ H;
    int32_t left = (int16_t)bh * ((int32_t)(prev ^ w) >> 16);
    int32_t right = ((int32_t)bh >> 16) * (int16_t)(w ^ next);
    if (__builtin_expect((left | right) == 0, 1)) return;
    if (left) {
        if (topIsBottom(prev, B))
            t[0] = B;
        else if (topIsBottom(w, B))
            t[1] = B;
        if (topIsBottom(prev, H))
            b[0] = H;
        else if (topIsBottom(w, H))
            b[1] = H;
    }
    if (right) {
        if (topIsBottom(B, w))
            t[2] = B >> 16;
        else if (topIsBottom(B, next))
            t[3] = B >> 16;
        if (topIsBottom(H, w))
            b[2] = H >> 16;
        else if (topIsBottom(H, next))
            b[3] = H >> 16;
    }
}

// Pair k of a row, with the rows above and below: its changes, where its
// pixels do not have the same above as below.
inline void changePairAt16(const px32* up, const px32* cur, const px32* dn, px16* t, px16* b, int k) {
    if (__builtin_expect(up[k] != dn[k], 0)) changePair16(up[k], dn[k], cur[k - 1], cur[k], cur[k + 1], t + 4 * k, b + 4 * k);
}

// The changes of one row, over its doubled rows t and b. Four pairs a
// step, 39 steps and two pairs more for the 158 between the row's ends:
// on a textured wall most pairs take the test, and the step's pointer
// arithmetic is shared by four of them.
__attribute__((noinline)) void changeRow16(const px32* __restrict up, const px32* __restrict cur,
                                           const px32* __restrict dn, px16* __restrict t, px16* __restrict b) {
    // Beyond either end of the row the pixel itself stands in.
    changePair16(*up, *dn, *cur << 16, *cur, cur[1], t, b);
    const px32* end = cur + PAIRS - 1;
    for (up++, cur++, dn++, t += 4, b += 4; cur < end - 2; up += 4, cur += 4, dn += 4, t += 16, b += 16) {
        changePairAt16(up, cur, dn, t, b, 0);
        changePairAt16(up, cur, dn, t, b, 1);
        changePairAt16(up, cur, dn, t, b, 2);
        changePairAt16(up, cur, dn, t, b, 3);
    }
    changePairAt16(up, cur, dn, t, b, 0);
    changePairAt16(up, cur, dn, t, b, 1);
    up += 2, cur += 2, dn += 2, t += 8, b += 8;
    changePair16(*up, *dn, cur[-1], *cur, *cur >> 16, t, b);
}

void scale2xRows16(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++) {
        px32* t = row32(dst, dstPitch, 2 * y);
        px32* b = row32(dst, dstPitch, 2 * y + 1);
        zoom2Row16(row32(src, srcPitch, y), (px64*)t, (px64*)b);
        changeRow16(row32(src, srcPitch, y > 0 ? y - 1 : y), row32(src, srcPitch, y),
                    row32(src, srcPitch, y < SRC_H - 1 ? y + 1 : y), (px16*)t, (px16*)b);
    }
}

// 3-byte rows widened with the end pixels repeated one place further out,
// so every pixel has a left and a right neighbour. Each source row is
// widened once and serves as the row above, itself and the row below.
constexpr int EDGED = SRC_W + 2;
void widenEdged24(const uint8_t* src, uint32_t* out) {
    widen24(src, out + 1);
    out[0] = out[1];
    out[EDGED - 1] = out[EDGED - 2];
}

// A 3-byte pixel written at p, a byte at a time: the changed pixels of
// Scale2X lie anywhere in a word.
inline void put24(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
}

// The pixel of a 3-byte row whose B != H, with its neighbours D and F,
// over its doubled pixels at t (top) and b (bottom).
inline void changePixel24(uint32_t B, uint32_t D, uint32_t F, uint32_t H, uint8_t* t, uint8_t* b) {
    if (D == F) return;
    if (D == B)
        put24(t, B);
    else if (B == F)
        put24(t + 3, B);
    if (D == H)
        put24(b, H);
    else if (H == F)
        put24(b + 3, H);
}

// The changes of one 3-byte row, as at 2 bytes: the row doubled first,
// then each pixel whose B != H and D != F written again where its rule
// takes B or H. u, c and d are the widened rows above, of and below it;
// t and b its doubled rows. Two pixels a step.
__attribute__((noinline)) void changeRow24(const uint32_t* __restrict u, const uint32_t* __restrict c,
                                           const uint32_t* __restrict d, uint8_t* __restrict t, uint8_t* __restrict b) {
    for (int x = 1; x < EDGED - 1; x += 2) {
        if (__builtin_expect(u[x] != d[x], 0)) changePixel24(u[x], c[x - 1], c[x + 1], d[x], t + 6 * x - 6, b + 6 * x - 6);
        if (__builtin_expect(u[x + 1] != d[x + 1], 0))
            changePixel24(u[x + 1], c[x], c[x + 2], d[x + 1], t + 6 * x, b + 6 * x);
    }
}

void scale2xRows24(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    uint32_t rows[3][EDGED];
    widenEdged24(src, rows[0]);
    for (int y = 0; y < SRC_H; y++) {
        uint32_t* up = rows[(y + 2) % 3];   // row y - 1 (row 0 for the first)
        uint32_t* cur = rows[y % 3];
        uint32_t* dn = rows[(y + 1) % 3];
        if (y < SRC_H - 1)
            widenEdged24(src + (y + 1) * srcPitch, dn);
        else
            dn = cur;
        if (y == 0) up = cur;
        px32* t = row32(dst, dstPitch, 2 * y);
        px32* b = row32(dst, dstPitch, 2 * y + 1);
        zoom2Row24(row32(src, srcPitch, y), t, b);
        changeRow24(up, cur, dn, (uint8_t*)t, (uint8_t*)b);
    }
}

// --- smoothing ---
//
// Pass 1 stores every source pixel's halved value h = (p & lowMask) >> 1:
// the lowest bit of each channel dropped and the rest halved, so the mean
// of two pixels is one addition that never carries between channels.
// Pass 2 writes, for source pixel (x, y), its value, the mean with its
// right neighbour, the mean with the pixel below, and the mean of the
// right and the lower neighbour. The last column repeats its pixel at
// X = 638 and 639; the last source row fills destination rows 478 and 479
// alike.

// 2-byte work rows: 160 pairs of halved pixels each. Row y + 1 is halved
// while row y is written, so each source row is read from memory once
// for its halves.
inline uint32_t halved(uint32_t w, uint32_t m) { return (w & m) >> 1; }

// One source row: s its pixels, a its halves; sd the pixels below, whose
// halves go to b. Pixel pairs throughout: h the halves of pixels x and
// x + 1, mid those of x + 1 and x + 2.
__attribute__((noinline)) void smoothRow16(const px32* __restrict s, const uint32_t* __restrict a, const px32* __restrict sd,
                                           uint32_t* __restrict b, uint32_t m, px64* __restrict o0, px64* __restrict o1) {
    auto pair = [&](int i, uint32_t next) {
        uint32_t h = a[i], mid = h >> 16 | next << 16, w = s[i], below = halved(sd[i], m);
        b[i] = below;
        uint32_t across = h + mid, down = h + below, diag = mid + below;
        o0[i] = ((w & 0xffff) | across << 16) | (uint64_t)(w >> 16 | (across & 0xffff0000)) << 32;
        o1[i] = ((down & 0xffff) | diag << 16) | (uint64_t)(down >> 16 | (diag & 0xffff0000)) << 32;
    };
    for (int i = 0; i < PAIRS - 1; i++) pair(i, a[i + 1]);
    pair(PAIRS - 1, 0);
    // Pixel 319 has no right neighbour: X = 638 and 639 show it, and the
    // pixel below it.
    ((px32*)o0)[SRC_W - 1] = rightTwice(s[PAIRS - 1]);
    ((px32*)o1)[SRC_W - 1] = rightTwice(sd[PAIRS - 1]);
}

// The last source row: horizontal means only, the same in both rows.
void smoothLastRow16(const px32* s, const uint32_t* a, px64* o0, px64* o1) {
    for (int i = 0; i < PAIRS; i++) {
        uint32_t h = a[i], mid = h >> 16 | (i < PAIRS - 1 ? a[i + 1] : 0) << 16, w = s[i];
        uint32_t across = h + mid;
        o0[i] = o1[i] = ((w & 0xffff) | across << 16) | (uint64_t)(w >> 16 | (across & 0xffff0000)) << 32;
    }
    ((px32*)o0)[SRC_W - 1] = ((px32*)o1)[SRC_W - 1] = rightTwice(s[PAIRS - 1]);
}

void smooth16(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, uint32_t lowMask, uint32_t* work) {
    uint32_t m = lowMask | lowMask << 16;
    const px32* s = row32(src, srcPitch, 0);
    for (int i = 0; i < PAIRS; i++) work[i] = halved(s[i], m);
    for (int y = 0; y < SRC_H - 1; y++)
        smoothRow16(row32(src, srcPitch, y), work + y * PAIRS, row32(src, srcPitch, y + 1), work + (y + 1) * PAIRS, m,
                    (px64*)row32(dst, dstPitch, 2 * y), (px64*)row32(dst, dstPitch, 2 * y + 1));
    smoothLastRow16(row32(src, srcPitch, SRC_H - 1), work + (SRC_H - 1) * PAIRS, (px64*)row32(dst, dstPitch, 2 * SRC_H - 2),
                    (px64*)row32(dst, dstPitch, 2 * SRC_H - 1));
}

// 3-byte work rows: for each pixel its value and its halved value.
void halve24(const uint8_t* src, int srcPitch, uint32_t lowMask, uint32_t* work) {
    uint32_t row[SRC_W];
    for (int y = 0; y < SRC_H; y++) {
        widen24(src + y * srcPitch, row);
        for (int x = 0; x < SRC_W; x++, work += 2) {
            work[0] = row[x];
            work[1] = (row[x] & lowMask) >> 1;
        }
    }
}

// a and b: work rows of this source row and the one below (b = a for the
// last row, whose two destination rows are the same).
template <bool LAST>
void smoothRow24(const uint32_t* a, const uint32_t* b, px32* o0, px32* o1) {
    for (int x = 0; x < SRC_W - 2; x += 2, o0 += 3, o1 += 3) {
        uint32_t h0 = a[2 * x + 1], h1 = a[2 * x + 3], h2 = a[2 * x + 5];
        pack24(o0, a[2 * x], h0 + h1, a[2 * x + 2], h1 + h2);
        if (LAST) {
            o1[0] = o0[0];
            o1[1] = o0[1];
            o1[2] = o0[2];
        } else {
            uint32_t d0 = b[2 * x + 1], d1 = b[2 * x + 3];
            pack24(o1, h0 + d0, h1 + d0, h1 + d1, h2 + d1);
        }
    }
    constexpr int X = SRC_W - 2;
    uint32_t h0 = a[2 * X + 1], h1 = a[2 * X + 3], p1 = a[2 * X + 2], pd1 = b[2 * X + 2];
    pack24(o0, a[2 * X], h0 + h1, p1, p1);
    if (LAST)
        pack24(o1, a[2 * X], h0 + h1, p1, p1);
    else
        pack24(o1, h0 + b[2 * X + 1], h1 + b[2 * X + 1], pd1, pd1);
}

void smooth24(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, uint32_t lowMask, uint32_t* work) {
    halve24(src, srcPitch, lowMask, work);
    for (int y = 0; y < SRC_H - 1; y++)
        smoothRow24<false>(work + y * 2 * SRC_W, work + (y + 1) * 2 * SRC_W, row32(dst, dstPitch, 2 * y),
                           row32(dst, dstPitch, 2 * y + 1));
    const uint32_t* last = work + (SRC_H - 1) * 2 * SRC_W;
    smoothRow24<true>(last, last, row32(dst, dstPitch, 2 * SRC_H - 2), row32(dst, dstPitch, 2 * SRC_H - 1));
}

void zoom2Portable(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
    if (bytesPerPixel == 2)
        zoom2Rows16(src, srcPitch, dst, dstPitch);
    else
        zoom2Rows24(src, srcPitch, dst, dstPitch);
}

void scale2xPortable(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
    if (bytesPerPixel == 2)
        scale2xRows16(src, srcPitch, dst, dstPitch);
    else
        scale2xRows24(src, srcPitch, dst, dstPitch);
}

void smoothPortable(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel, uint32_t lowMask,
                    uint8_t* work) {
    uint32_t* w = (uint32_t*)work;
    if (bytesPerPixel == 2)
        smooth16(src, srcPitch, dst, dstPitch, lowMask, w);
    else
        smooth24(src, srcPitch, dst, dstPitch, lowMask, w);
}

}  // namespace

uint32_t channelLowBitMask(int rShift, int gShift, int bShift, int bytesPerPixel) {
    uint32_t mask = ~((1u << rShift) | (1u << gShift) | (1u << bShift));
    return bytesPerPixel == 2 ? mask & 0xffffu : mask;
}

const ScalerKernels portableKernels = {"portable", zoom2Portable, scale2xPortable, smoothPortable};
