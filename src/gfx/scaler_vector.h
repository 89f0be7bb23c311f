// The 2-byte scalers written once for any width of vector register; each
// vector source file instantiates them for its width. V is a vector of
// 16-bit lanes, N of them; a source row of 320 pixels is a whole number
// of vectors. The output matches the portable set to the pixel.
//
// Everything here has internal linkage: the files that include it are
// compiled for different processors, and no copy may stand in for another.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "gfx/scaler_kernels.h"
#include "gfx/scalers.h"

namespace {

template <class V>
constexpr int LANES = sizeof(V) / sizeof(uint16_t);

template <class V>
inline V load(const uint8_t* p) {
    V v;
    memcpy(&v, p, sizeof v);
    return v;
}
template <class V>
inline V load(const uint16_t* p) {
    return load<V>((const uint8_t*)p);
}
template <class V>
inline void store(uint16_t* p, V v) {
    memcpy(p, &v, sizeof v);
}
template <class V>
inline V pick(V mask, V a, V b) {
    return (mask & a) | (~mask & b);
}
template <class V>
inline V same(V a, V b) {
    return (V)(a == b);
}

// Lanes of a and b alternately, from the low halves (zipLow) or the high
// halves (zipHigh): two vectors of doubled-width output.
template <class V, size_t... I>
inline V zipLow(V a, V b, std::index_sequence<I...>) {
    return __builtin_shufflevector(a, b, (I % 2 ? LANES<V> + I / 2 : I / 2)...);
}
template <class V, size_t... I>
inline V zipHigh(V a, V b, std::index_sequence<I...>) {
    return __builtin_shufflevector(a, b, (I % 2 ? LANES<V> * 3 / 2 + I / 2 : LANES<V> / 2 + I / 2)...);
}
// a and b side by side in two destination vectors at p.
template <class V>
inline void storeZipped(uint16_t* p, V a, V b) {
    constexpr auto I = std::make_index_sequence<LANES<V>>();
    store(p, zipLow(a, b, I));
    store(p + LANES<V>, zipHigh(a, b, I));
}
// The left neighbours of the first vector of a row and the right
// neighbours of the last: the end pixel stands in for the one beyond.
template <class V, size_t... I>
inline V leftOfFirst(V e, std::index_sequence<I...>) {
    return __builtin_shufflevector(e, e, (I == 0 ? 0 : I - 1)...);
}
template <class V, size_t... I>
inline V rightOfLast(V e, std::index_sequence<I...>) {
    return __builtin_shufflevector(e, e, (I == LANES<V> - 1 ? I : I + 1)...);
}

const uint16_t* row16(const uint8_t* base, int pitch, int y) { return (const uint16_t*)(base + y * pitch); }
uint16_t* row16(uint8_t* base, int pitch, int y) { return (uint16_t*)(base + y * pitch); }

template <class V>
void zoom2Vector(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    for (int y = 0; y < SRC_H; y++) {
        const uint16_t* s = row16(src, srcPitch, y);
        uint16_t* d0 = row16(dst, dstPitch, 2 * y);
        uint16_t* d1 = row16(dst, dstPitch, 2 * y + 1);
        for (int x = 0; x < SRC_W; x += LANES<V>) {
            V e = load<V>(s + x);
            storeZipped(d0 + 2 * x, e, e);
            storeZipped(d1 + 2 * x, e, e);
        }
    }
}

// Scale2X on N pixels at once, every lane through the whole rule.
template <class V>
inline void scale2xBlock(const uint16_t* up, const uint16_t* cur, const uint16_t* dn, int x, V D, V F, uint16_t* o0,
                         uint16_t* o1) {
    V B = load<V>(up + x), E = load<V>(cur + x), H = load<V>(dn + x);
    V edge = ~(same(B, H) | same(D, F));
    storeZipped(o0 + 2 * x, pick(edge & same(D, B), D, E), pick(edge & same(B, F), F, E));
    storeZipped(o1 + 2 * x, pick(edge & same(D, H), D, E), pick(edge & same(H, F), F, E));
}

template <class V>
void scale2xVector(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch) {
    constexpr int N = LANES<V>;
    constexpr auto I = std::make_index_sequence<N>();
    for (int y = 0; y < SRC_H; y++) {
        const uint16_t* up = row16(src, srcPitch, y > 0 ? y - 1 : y);
        const uint16_t* cur = row16(src, srcPitch, y);
        const uint16_t* dn = row16(src, srcPitch, y < SRC_H - 1 ? y + 1 : y);
        uint16_t* o0 = row16(dst, dstPitch, 2 * y);
        uint16_t* o1 = row16(dst, dstPitch, 2 * y + 1);
        scale2xBlock(up, cur, dn, 0, leftOfFirst(load<V>(cur), I), load<V>(cur + 1), o0, o1);
        for (int x = N; x < SRC_W - N; x += N)
            scale2xBlock(up, cur, dn, x, load<V>(cur + x - 1), load<V>(cur + x + 1), o0, o1);
        constexpr int L = SRC_W - N;
        scale2xBlock(up, cur, dn, L, load<V>(cur + L - 1), rightOfLast(load<V>(cur + L), I), o0, o1);
    }
}

// Smoothing with the portable set's work rows: halved pixels, 320 to a
// row, and one spare halved pixel after the last row so that the right
// neighbour of pixel 319 can always be read (its results are replaced).
template <class V>
void smoothVector(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, uint32_t lowMask, uint16_t* work) {
    constexpr int N = LANES<V>;
    const V m = (V){} + (uint16_t)lowMask;
    for (int y = 0; y < SRC_H; y++) {
        const uint16_t* s = row16(src, srcPitch, y);
        for (int x = 0; x < SRC_W; x += N) store(work + y * SRC_W + x, (load<V>(s + x) & m) >> 1);
    }
    work[SRC_H * SRC_W] = 0;
    for (int y = 0; y < SRC_H; y++) {
        bool last = y == SRC_H - 1;
        const uint16_t* a = work + y * SRC_W;
        const uint16_t* b = last ? a : a + SRC_W;
        const uint16_t* s = row16(src, srcPitch, y);
        uint16_t* o0 = row16(dst, dstPitch, 2 * y);
        uint16_t* o1 = row16(dst, dstPitch, 2 * y + 1);
        for (int x = 0; x < SRC_W; x += N) {
            V h = load<V>(a + x), right = load<V>(a + x + 1), below = load<V>(b + x);
            storeZipped(o0 + 2 * x, load<V>(s + x), h + right);
            if (!last) storeZipped(o1 + 2 * x, h + below, right + below);
        }
        // Pixel 319 has no right neighbour: X = 638 and 639 show it, and
        // the pixel below it; the last source row fills both its rows alike.
        o0[2 * SRC_W - 2] = o0[2 * SRC_W - 1] = s[SRC_W - 1];
        if (last)
            memcpy(o1, o0, 2 * 2 * SRC_W);
        else
            o1[2 * SRC_W - 2] = o1[2 * SRC_W - 1] = row16(src, srcPitch, y + 1)[SRC_W - 1];
    }
}

// A kernel set of width V: 2-byte pictures here, 3-byte ones portable.
template <class V>
struct VectorSet {
    static void zoom2(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
        if (bytesPerPixel != 2) return portableKernels.zoom2(src, srcPitch, dst, dstPitch, bytesPerPixel);
        zoom2Vector<V>(src, srcPitch, dst, dstPitch);
    }
    static void scale2x(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
        if (bytesPerPixel != 2) return portableKernels.scale2x(src, srcPitch, dst, dstPitch, bytesPerPixel);
        scale2xVector<V>(src, srcPitch, dst, dstPitch);
    }
    static void smooth(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel, uint32_t lowMask,
                       uint8_t* work) {
        if (bytesPerPixel != 2)
            return portableKernels.smooth(src, srcPitch, dst, dstPitch, bytesPerPixel, lowMask, work);
        smoothVector<V>(src, srcPitch, dst, dstPitch, lowMask, (uint16_t*)work);
    }
};

}  // namespace
