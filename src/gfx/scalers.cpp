// Doubling scalers. The 2-byte paths are plain loops over whole rows with
// no per-pixel calls or branches the compiler cannot turn into selects, so
// that it vectorises them where the processor allows and stays cheap where
// it does not. 3-byte pixels are read and written as 32-bit words whose
// spare top byte belongs to the next pixel and is covered by the next
// store; only the last pixels of a row are read and written byte by byte,
// so nothing outside the picture is touched.
#include "gfx/scalers.h"

#include <cstring>

#include "gfx/video.h"

namespace {

// Pixel memory is plain bytes from SDL or a test; read it through
// aliasing-safe types.
typedef uint16_t __attribute__((may_alias)) px16;
typedef uint32_t __attribute__((may_alias)) px32;

// 3-byte pixels start at any byte: unaligned words go through memcpy,
// which compiles to a single move.
inline uint32_t load32(const uint8_t* p) {
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}
inline void store32(uint8_t* p, uint32_t v) { memcpy(p, &v, 4); }

constexpr int DST_W = 2 * SRC_W;

// On x86-64 the compiler also makes a copy of each 2-byte scaler for
// processors with 32-byte vectors and picks the right one at start-up; the
// code stays the same plain loops everywhere else.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

// 3-byte pixels move four at a time as three whole words; n is a multiple of 4.
void widenRow24(const uint8_t* __restrict src, uint32_t* __restrict out, int n) {
    const px32* w = (const px32*)src;
    for (int i = 0; i < n / 4; i++, w += 3, out += 4) {
        uint32_t w0 = w[0], w1 = w[1], w2 = w[2];
        out[0] = w0 & 0xffffff;
        out[1] = (w0 >> 24) | ((w1 & 0xffff) << 8);
        out[2] = (w1 >> 16) | ((w2 & 0xff) << 16);
        out[3] = w2 >> 8;
    }
}

// A 3-byte pixel written as a word: its spare top byte lands on the first
// byte of the next pixel, which is written after it.
inline void put24(uint8_t* p, uint32_t v) { store32(p, v); }

// The last pixel of a row, where a spare byte would leave the row.
inline void put24Last(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
}

inline uint32_t get24(const uint8_t* p) { return p[0] | (p[1] << 8) | ((uint32_t)p[2] << 16); }

// --- plain doubling ---

WIDE_VECTORS void zoom2Rows16(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++) {
        const px16* s = (const px16*)(src + y * srcPitch);
        px32* d0 = (px32*)(dst + 2 * y * dstPitch);
        px32* d1 = (px32*)(dst + (2 * y + 1) * dstPitch);
        for (int x = 0; x < SRC_W; x++) {
            uint32_t p = s[x];
            d0[x] = d1[x] = p | (p << 16);
        }
    }
}

// Each source pixel is read as a word and written twice as that word: the
// spare byte of every store is covered by the next one, so no masking is
// needed.
void zoom2Rows24(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++) {
        const uint8_t* s = src + y * srcPitch;
        uint8_t* d = dst + 2 * y * dstPitch;
#pragma GCC unroll 4
        for (int x = 0; x < SRC_W - 1; x++) {
            uint32_t v = load32(s + 3 * x);
            store32(d + 6 * x, v);
            store32(d + 6 * x + 3, v);
        }
        uint32_t v = get24(s + 3 * (SRC_W - 1));
        put24(d + 6 * (SRC_W - 1), v);
        put24Last(d + 6 * (SRC_W - 1) + 3, v);
        memcpy(d + dstPitch, d, 3 * DST_W);
    }
}

// --- Scale2X ---

// One source row into two destination rows; T is the pixel word.
template <class T, class P>
inline void scale2xRow(const T* __restrict up, const T* __restrict cur, const T* __restrict dn, P* __restrict o0,
                       P* __restrict o1) {
    auto pixel = [&](int x, T D, T F) {
        T B = up[x], E = cur[x], H = dn[x];
        bool plain = (B == H) | (D == F);
        o0[2 * x] = (!plain & (D == B)) ? D : E;
        o0[2 * x + 1] = (!plain & (B == F)) ? F : E;
        o1[2 * x] = (!plain & (D == H)) ? D : E;
        o1[2 * x + 1] = (!plain & (H == F)) ? F : E;
    };
    pixel(0, cur[0], cur[1]);
    for (int x = 1; x < SRC_W - 1; x++) pixel(x, cur[x - 1], cur[x + 1]);
    pixel(SRC_W - 1, cur[SRC_W - 2], cur[SRC_W - 1]);
}

WIDE_VECTORS void scale2xRows16(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++) {
        const px16* cur = (const px16*)(src + y * srcPitch);
        const px16* up = y > 0 ? (const px16*)(src + (y - 1) * srcPitch) : cur;
        const px16* dn = y < SRC_H - 1 ? (const px16*)(src + (y + 1) * srcPitch) : cur;
        scale2xRow<uint16_t, px16>(up, cur, dn, (px16*)(dst + 2 * y * dstPitch),
                                   (px16*)(dst + (2 * y + 1) * dstPitch));
    }
}

// Scale2X's four pixels of E from its neighbours B above, D left, F right
// and H below. The words may carry a stray top byte (the next pixel's
// first), so they are compared in their low three bytes only; the quick
// case comes first, as most pixels of a game picture have B = H or D = F
// and become four copies of themselves.
struct Quad {
    uint32_t e0, e1, e2, e3;
};
inline bool same24(uint32_t a, uint32_t b) { return ((a ^ b) & 0xffffff) == 0; }
inline Quad scale2xRule(uint32_t B, uint32_t D, uint32_t E, uint32_t F, uint32_t H) {
    if (__builtin_expect(same24(B, H) || same24(D, F), 1)) return {E, E, E, E};
    return {same24(D, B) ? D : E, same24(B, F) ? F : E, same24(D, H) ? D : E, same24(H, F) ? F : E};
}

// 3-byte pixels are read straight from the picture as words and written as
// words whose stray top byte the next store covers; the last pixels of a
// row, where a word would reach past it, byte by byte.
void scale2xRows24(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++) {
        const uint8_t* cur = src + y * srcPitch;
        const uint8_t* up = y > 0 ? cur - srcPitch : cur;
        const uint8_t* dn = y < SRC_H - 1 ? cur + srcPitch : cur;
        uint8_t* o0 = dst + 2 * y * dstPitch;
        uint8_t* o1 = o0 + dstPitch;
        uint32_t E = get24(cur), D = E;
#pragma GCC unroll 4
        for (int x = 0; x < SRC_W - 2; x++) {
            uint32_t F = load32(cur + 3 * x + 3);
            Quad q = scale2xRule(load32(up + 3 * x), D, E, F, load32(dn + 3 * x));
            store32(o0 + 6 * x, q.e0);
            store32(o0 + 6 * x + 3, q.e1);
            store32(o1 + 6 * x, q.e2);
            store32(o1 + 6 * x + 3, q.e3);
            D = E;
            E = F;
        }
        for (int x = SRC_W - 2; x < SRC_W; x++) {
            uint32_t F = x < SRC_W - 1 ? get24(cur + 3 * x + 3) : E;
            Quad q = scale2xRule(get24(up + 3 * x), D, E, F, get24(dn + 3 * x));
            put24(o0 + 6 * x, q.e0);
            put24Last(o0 + 6 * x + 3, q.e1);
            put24(o1 + 6 * x, q.e2);
            put24Last(o1 + 6 * x + 3, q.e3);
            D = E;
            E = F;
        }
    }
}

// --- smoothing ---

// Pass 2 for one source row: a is its work row, b the one below (for the
// last row b is null and only the horizontal means exist).
template <class P>
void smoothRow(const uint32_t* __restrict a, const uint32_t* __restrict b, P* __restrict o0, P* __restrict o1) {
    if (b) {
        for (int x = 0; x < SRC_W - 1; x++) {
            uint32_t q = a[2 * x + 1], qr = a[2 * x + 3], qd = b[2 * x + 1];
            o0[2 * x] = (P)a[2 * x];
            o0[2 * x + 1] = (P)((q + qr) >> 1);
            o1[2 * x] = (P)((q + qd) >> 1);
            o1[2 * x + 1] = (P)((qr + qd) >> 1);
        }
        o0[DST_W - 2] = o0[DST_W - 1] = (P)a[2 * (SRC_W - 1)];
        o1[DST_W - 2] = o1[DST_W - 1] = (P)b[2 * (SRC_W - 1)];
    } else {
        for (int x = 0; x < SRC_W - 1; x++) {
            o1[2 * x] = (P)a[2 * x];
            o1[2 * x + 1] = (P)((a[2 * x + 1] + a[2 * x + 3]) >> 1);
        }
        o1[DST_W - 2] = o1[DST_W - 1] = (P)a[2 * (SRC_W - 1)];
        // The last source row has no row below: both its destination rows
        // show it, so no stale pixel is left in row 478.
        for (int x = 0; x < DST_W; x++) o0[x] = o1[x];
    }
}

// Rows of 2-byte pixels: each destination word holds two pixels, so the
// stores stay whole words.
void smoothRow16(const uint32_t* __restrict a, const uint32_t* __restrict b, px32* __restrict o0,
                 px32* __restrict o1) {
    for (int x = 0; x < SRC_W - 1; x++) {
        uint32_t q = a[2 * x + 1], qr = a[2 * x + 3], qd = b[2 * x + 1];
        uint32_t h = ((q + qr) >> 1) & 0xffff, v = ((q + qd) >> 1) & 0xffff, d = ((qr + qd) >> 1) & 0xffff;
        o0[x] = a[2 * x] | (h << 16);
        o1[x] = v | (d << 16);
    }
    uint32_t p = a[2 * (SRC_W - 1)], pd = b[2 * (SRC_W - 1)];
    o0[SRC_W - 1] = p | (p << 16);
    o1[SRC_W - 1] = pd | (pd << 16);
}

// Pass 1 stores each source pixel as its full and its halvable value;
// pass 2 makes the means from the halvable ones.
WIDE_VECTORS void smooth16(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, uint32_t lowMask, uint32_t* work) {
    for (int y = 0; y < SRC_H; y++) {
        const px16* s = (const px16*)(src + y * srcPitch);
        uint32_t* w = work + y * 2 * SRC_W;
        for (int x = 0; x < SRC_W; x++) {
            w[2 * x] = s[x];
            w[2 * x + 1] = s[x] & lowMask;
        }
    }
    for (int y = 0; y < SRC_H - 1; y++) {
        const uint32_t* a = work + y * 2 * SRC_W;
        smoothRow16(a, a + 2 * SRC_W, (px32*)(dst + 2 * y * dstPitch), (px32*)(dst + (2 * y + 1) * dstPitch));
    }
    smoothRow<px16>(work + (SRC_H - 1) * 2 * SRC_W, nullptr, (px16*)(dst + (2 * SRC_H - 2) * dstPitch),
                    (px16*)(dst + (2 * SRC_H - 1) * dstPitch));
}

// Pass 2 of one source row into two 3-byte destination rows; b is the
// work row below, or null for the last row, whose second row repeats the
// first so no stale pixel is left.
void smoothRow24(const uint32_t* __restrict a, const uint32_t* __restrict b, uint8_t* o0, uint8_t* o1) {
    for (int x = 0; x < SRC_W - 1; x++) {
        uint32_t q = a[2 * x + 1], qr = a[2 * x + 3];
        put24(o0 + 6 * x, a[2 * x]);
        put24(o0 + 6 * x + 3, (q + qr) >> 1);
        if (b) {
            uint32_t qd = b[2 * x + 1];
            put24(o1 + 6 * x, (q + qd) >> 1);
            put24(o1 + 6 * x + 3, (qr + qd) >> 1);
        }
    }
    constexpr int LAST = 6 * (SRC_W - 1);
    put24(o0 + LAST, a[2 * (SRC_W - 1)]);
    put24Last(o0 + LAST + 3, a[2 * (SRC_W - 1)]);
    if (b) {
        put24(o1 + LAST, b[2 * (SRC_W - 1)]);
        put24Last(o1 + LAST + 3, b[2 * (SRC_W - 1)]);
    } else {
        memcpy(o1, o0, 3 * DST_W);
    }
}

void smooth24(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, uint32_t lowMask, uint32_t* work) {
    static uint32_t row[SRC_W];
    for (int y = 0; y < SRC_H; y++) {
        widenRow24(src + y * srcPitch, row, SRC_W);
        uint32_t* w = work + y * 2 * SRC_W;
        for (int x = 0; x < SRC_W; x++) {
            w[2 * x] = row[x];
            w[2 * x + 1] = row[x] & lowMask;
        }
    }
    for (int y = 0; y < SRC_H; y++) {
        const uint32_t* a = work + y * 2 * SRC_W;
        const uint32_t* b = y < SRC_H - 1 ? a + 2 * SRC_W : nullptr;
        smoothRow24(a, b, dst + 2 * y * dstPitch, dst + (2 * y + 1) * dstPitch);
    }
}

}  // namespace

void zoom2Pixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
    if (bytesPerPixel == 2)
        zoom2Rows16(src, srcPitch, dst, dstPitch);
    else
        zoom2Rows24(src, srcPitch, dst, dstPitch);
}

void scale2xPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
    if (bytesPerPixel == 2)
        scale2xRows16(src, srcPitch, dst, dstPitch);
    else
        scale2xRows24(src, srcPitch, dst, dstPitch);
}

void antiAlias2Pixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel,
                      uint32_t lowMask, uint8_t* work) {
    uint32_t* w = (uint32_t*)work;
    if (bytesPerPixel == 2)
        smooth16(src, srcPitch, dst, dstPitch, lowMask, w);
    else
        smooth24(src, srcPitch, dst, dstPitch, lowMask, w);
}

uint32_t channelLowBitMask(int rShift, int gShift, int bShift, int bytesPerPixel) {
    uint32_t mask = ~((1u << rShift) | (1u << gShift) | (1u << bShift));
    return bytesPerPixel == 2 ? mask & 0xffffu : mask;
}

void zoom2() {
    SDL_LockSurface(screen);
    SDL_LockSurface(fscreen);
    zoom2Pixels((const uint8_t*)screen->pixels, screen->pitch, (uint8_t*)fscreen->pixels, fscreen->pitch,
                screen->format->BytesPerPixel);
    SDL_UnlockSurface(fscreen);
    SDL_UnlockSurface(screen);
}

void Scale2X() {
    SDL_LockSurface(screen);
    SDL_LockSurface(fscreen);
    scale2xPixels((const uint8_t*)screen->pixels, screen->pitch, (uint8_t*)fscreen->pixels, fscreen->pitch,
                  screen->format->BytesPerPixel);
    SDL_UnlockSurface(fscreen);
    SDL_UnlockSurface(screen);
}

void antiAlias2() {
    const SDL_PixelFormat* f = screen->format;
    uint32_t mask = channelLowBitMask(f->Rshift, f->Gshift, f->Bshift, f->BytesPerPixel);
    // The picture sits centred in a taller surface.
    int top = (fscreen->h - 2 * SRC_H) / 2;
    SDL_LockSurface(screen);
    SDL_LockSurface(fscreen);
    antiAlias2Pixels((const uint8_t*)screen->pixels, screen->pitch, (uint8_t*)fscreen->pixels + top * fscreen->pitch,
                     fscreen->pitch, f->BytesPerPixel, mask, aabuf);
    SDL_UnlockSurface(fscreen);
    SDL_UnlockSurface(screen);
}
