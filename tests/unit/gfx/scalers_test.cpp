// The doubling scalers on raw pixel memory, at 2 and 3 bytes a pixel:
// pictures whose right answer is known, and a plain per-pixel reference
// of each rule on a busy picture.
#include "gfx/scalers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gfx/video.h"

namespace {

struct Picture {
    int bytes;
    int pitch;
    int w, h;
    std::vector<uint8_t> mem;
    // A tight picture's memory ends with its last pixel, so the sanitizer
    // sees any read or write past it.
    Picture(int w_, int h_, int bytes_, int pad = 8, bool tight = false)
        : bytes(bytes_), pitch(w_ * bytes_ + pad), w(w_), h(h_) {
        mem.assign((size_t)pitch * (h - 1) + (tight ? w * bytes : pitch), 0xee);   // stale content a scaler must overwrite
    }
    uint32_t get(int x, int y) const {
        const uint8_t* p = &mem[(size_t)y * pitch + x * bytes];
        return bytes == 2 ? (uint32_t)(p[0] | p[1] << 8) : (uint32_t)(p[0] | p[1] << 8 | p[2] << 16);
    }
    void set(int x, int y, uint32_t v) {
        uint8_t* p = &mem[(size_t)y * pitch + x * bytes];
        for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
    }
    // The bytes of each row beyond the picture, which a scaler must not touch.
    bool paddingUntouched() const {
        for (int y = 0; y < h; y++)
            for (int i = w * bytes; i < pitch && (size_t)y * pitch + i < mem.size(); i++)
                if (mem[(size_t)y * pitch + i] != 0xee) return false;
        return true;
    }
    void fill(uint32_t v) {
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) set(x, y, v);
    }
};

constexpr uint32_t RED16 = 0xf800, WHITE16 = 0xffff, RED24 = 0xff0000, WHITE24 = 0xffffff;
const uint32_t MASK16 = channelLowBitMask(11, 5, 0, 2);
const uint32_t MASK24 = channelLowBitMask(16, 8, 0, 3);

struct Sizes {
    int bytes;
    uint32_t red, white, mask;
};
const Sizes SIZES[] = {{2, RED16, WHITE16, MASK16}, {3, RED24, WHITE24, MASK24}};

TEST(Zoom2, SingleRedPixelBecomesATwoByTwoBlock) {
    for (const Sizes& s : SIZES) {
        Picture src(SRC_W, SRC_H, s.bytes), dst(640, 480, s.bytes);
        src.fill(0);
        src.set(5, 7, s.red);
        zoom2Pixels(src.mem.data(), src.pitch, dst.mem.data(), dst.pitch, s.bytes);
        EXPECT_TRUE(dst.paddingUntouched()) << "bytes " << s.bytes;
        int reds = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                uint32_t v = dst.get(x, y);
                bool inBlock = (x == 10 || x == 11) && (y == 14 || y == 15);
                EXPECT_EQ(v, inBlock ? s.red : 0u) << "bytes " << s.bytes << " at " << x << "," << y;
                reds += v == s.red;
            }
        EXPECT_EQ(reds, 4);
    }
}

// Scale2X by the letter of the rule, one pixel at a time.
void referenceScale2x(const Picture& src, Picture& dst) {
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, SRC_W - 1);
        y = std::clamp(y, 0, SRC_H - 1);
        return src.get(x, y);
    };
    for (int y = 0; y < SRC_H; y++)
        for (int x = 0; x < SRC_W; x++) {
            uint32_t B = at(x, y - 1), D = at(x - 1, y), E = at(x, y), F = at(x + 1, y), H = at(x, y + 1);
            uint32_t e0 = E, e1 = E, e2 = E, e3 = E;
            if (B != H && D != F) {
                e0 = D == B ? D : E;
                e1 = B == F ? F : E;
                e2 = D == H ? D : E;
                e3 = H == F ? F : E;
            }
            dst.set(2 * x, 2 * y, e0);
            dst.set(2 * x + 1, 2 * y, e1);
            dst.set(2 * x, 2 * y + 1, e2);
            dst.set(2 * x + 1, 2 * y + 1, e3);
        }
}

// A picture with edges everywhere: few colours, so equal neighbours are common.
Picture busyPicture(int bytes) {
    Picture p(SRC_W, SRC_H, bytes);
    uint32_t colours[] = {0x000000, 0x123456, 0xabcdef, 0x00ff00, 0x7f7f7f};
    uint32_t seed = 12345;
    for (int y = 0; y < SRC_H; y++)
        for (int x = 0; x < SRC_W; x++) {
            seed = seed * 1103515245u + 12345u;
            uint32_t c = colours[(seed >> 16) % 5];
            if (x > 100 && x < 200 && y > 50) c = colours[((x / 7) + (y / 5)) % 5];   // tile-like blocks
            p.set(x, y, bytes == 2 ? (c & 0xffff) : c);
        }
    return p;
}

TEST(Scale2X, MatchesTheRuleOnABusyPicture) {
    for (const Sizes& s : SIZES) {
        Picture src = busyPicture(s.bytes), want(640, 480, s.bytes), got(640, 480, s.bytes);
        referenceScale2x(src, want);
        scale2xPixels(src.mem.data(), src.pitch, got.mem.data(), got.pitch, s.bytes);
        EXPECT_TRUE(got.paddingUntouched()) << "bytes " << s.bytes;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                ASSERT_EQ(got.get(x, y), want.get(x, y)) << "bytes " << s.bytes << " at " << x << "," << y;
    }
}

TEST(Scale2X, KnownPictures) {
    for (const Sizes& s : SIZES) {
        Picture src(SRC_W, SRC_H, s.bytes), dst(640, 480, s.bytes);
        src.fill(s.red);
        scale2xPixels(src.mem.data(), src.pitch, dst.mem.data(), dst.pitch, s.bytes);
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 3) ASSERT_EQ(dst.get(x, y), s.red);
        EXPECT_EQ(dst.get(639, 479), s.red);

        // A white diagonal on black: the gap between the doubled pixels closes.
        src.fill(0);
        for (int i = 0; i < 3; i++) src.set(i, i, s.white);
        scale2xPixels(src.mem.data(), src.pitch, dst.mem.data(), dst.pitch, s.bytes);
        EXPECT_EQ(dst.get(2, 1), s.white);
        EXPECT_EQ(dst.get(2, 0), 0u);
        EXPECT_EQ(dst.get(3, 0), 0u);
        EXPECT_EQ(dst.get(3, 1), 0u);

        // The last row takes itself as the row below: a lone pixel there
        // with a matching left and upper neighbour.
        src.fill(0);
        src.set(10, 239, s.white);
        src.set(11, 238, s.white);
        scale2xPixels(src.mem.data(), src.pitch, dst.mem.data(), dst.pitch, s.bytes);
        // Pixel (11, 239): B white, D white, H = E black, F black: E0 = D.
        EXPECT_EQ(dst.get(22, 478), s.white);
        EXPECT_EQ(dst.get(23, 479), 0u);
    }
}

// Smoothing by the letter of the rule, with our edge handling: column 639
// repeats 638 and row 478 repeats 479.
void referenceSmooth(const Picture& src, Picture& dst, uint32_t mask) {
    auto P = [&](int x, int y) { return src.get(x, y); };
    auto avg = [&](uint32_t a, uint32_t b) { return (((a & mask) + (b & mask)) >> 1) & (src.bytes == 2 ? 0xffffu : 0xffffffu); };
    for (int y = 0; y < SRC_H - 1; y++) {
        for (int x = 0; x < SRC_W - 1; x++) {
            dst.set(2 * x, 2 * y, P(x, y));
            dst.set(2 * x + 1, 2 * y, avg(P(x, y), P(x + 1, y)));
            dst.set(2 * x, 2 * y + 1, avg(P(x, y), P(x, y + 1)));
            dst.set(2 * x + 1, 2 * y + 1, avg(P(x + 1, y), P(x, y + 1)));
        }
        dst.set(638, 2 * y, P(319, y));
        dst.set(638, 2 * y + 1, P(319, y + 1));
    }
    for (int x = 0; x < SRC_W - 1; x++) {
        dst.set(2 * x, 479, P(x, 239));
        dst.set(2 * x + 1, 479, avg(P(x, 239), P(x + 1, 239)));
    }
    dst.set(638, 479, P(319, 239));
    for (int x = 0; x < 640; x++) dst.set(x, 478, dst.get(x, 479));
    for (int y = 0; y < 480; y++) dst.set(639, y, dst.get(638, y));
}

TEST(AntiAlias2, MatchesTheRuleAndLeavesNoStalePixel) {
    std::vector<uint8_t> work(AABUF_SIZE);
    for (const Sizes& s : SIZES) {
        Picture src = busyPicture(s.bytes), want(640, 480, s.bytes), got(640, 480, s.bytes);
        referenceSmooth(src, want, s.mask);
        antiAlias2Pixels(src.mem.data(), src.pitch, got.mem.data(), got.pitch, s.bytes, s.mask, work.data());
        EXPECT_TRUE(got.paddingUntouched()) << "bytes " << s.bytes;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                ASSERT_EQ(got.get(x, y), want.get(x, y)) << "bytes " << s.bytes << " at " << x << "," << y;
    }
}

TEST(AntiAlias2, MeanOfWhiteAndBlackIn565) {
    std::vector<uint8_t> work(AABUF_SIZE);
    Picture src(SRC_W, SRC_H, 2), dst(640, 480, 2);
    src.fill(0);
    src.set(0, 0, WHITE16);
    antiAlias2Pixels(src.mem.data(), src.pitch, dst.mem.data(), dst.pitch, 2, MASK16, work.data());
    uint32_t mean = dst.get(1, 0);
    EXPECT_EQ(mean >> 11, 15u);
    EXPECT_EQ((mean >> 5) & 63, 31u);
    EXPECT_EQ(mean & 31, 15u);
    EXPECT_EQ(dst.get(0, 0), WHITE16);
}

TEST(ChannelLowBitMask, ClearsTheLowestBitOfEachChannel) {
    EXPECT_EQ(MASK16, 0xf7deu);
    EXPECT_EQ(MASK24, 0xfffefefeu);
}

// --- every path against rules written per pixel ---

// Pictures of many kinds: noise (hardly two pixels alike), two colours at
// random (every branch of Scale2X), flat bands and blocks with edges (the
// quick cases of a game picture), and colours that differ only in their
// lowest bit, beside black (a comparison that drops that bit, or reads a
// neighbour's bits as its own, shows there), each at a pitch with or
// without padding and in memory that ends where the picture does.
enum Kind { NOISE, TWO_COLOURS, BLOCKS, LOWEST_BIT };
Picture testPicture(Kind kind, int bytes, int pad) {
    Picture p(SRC_W, SRC_H, bytes, pad, true);
    uint32_t seed = 777 + kind + pad;
    uint32_t all = bytes == 2 ? 0xffff : 0xffffff;
    for (int y = 0; y < SRC_H; y++)
        for (int x = 0; x < SRC_W; x++) {
            seed = seed * 1103515245u + 12345u;
            uint32_t r = seed >> 8;
            uint32_t c = kind == NOISE         ? r
                         : kind == TWO_COLOURS ? (r & 1 ? 0x5a5a5a : 0xa5c3e1)
                         : kind == LOWEST_BIT  ? (r & 1) | (r >> 1) % 3 / 2 * 0x808080
                                               : (y / 9 % 3) * 0x404040 + ((x / 13 + y / 11) % 4 == 0) * 0x8000ff;
            if (kind == BLOCKS && r % 97 == 0) c ^= 0x010101;   // a stray pixel now and then
            p.set(x, y, c & all);
        }
    return p;
}

// Plain doubling: destination (X, Y) is source (X / 2, Y / 2).
void referenceZoom2(const Picture& src, Picture& dst) {
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) dst.set(x, y, src.get(x / 2, y / 2));
}

// Smoothing channel by channel: each mean is the sum of the two channel
// values halved with their lowest bits dropped. Column 639 repeats 638,
// row 478 repeats 479.
void referenceSmoothByChannel(const Picture& src, Picture& dst) {
    struct Channel {
        int shift, bits;
    };
    const Channel c565[] = {{11, 5}, {5, 6}, {0, 5}}, c888[] = {{16, 8}, {8, 8}, {0, 8}};
    const Channel* ch = src.bytes == 2 ? c565 : c888;
    auto mean = [&](uint32_t a, uint32_t b) {
        uint32_t v = 0;
        for (int i = 0; i < 3; i++) {
            uint32_t m = (1u << ch[i].bits) - 1;
            v |= ((a >> ch[i].shift & m) / 2 + (b >> ch[i].shift & m) / 2) << ch[i].shift;
        }
        return v;
    };
    auto P = [&](int x, int y) { return src.get(std::min(x, SRC_W - 1), std::min(y, SRC_H - 1)); };
    for (int Y = 0; Y < 480; Y++)
        for (int X = 0; X < 640; X++) {
            int x = std::min(X, 638) / 2, y = std::max(Y, 479 * (Y >= 478)) / 2;
            bool right = X % 2 && X < 638, down = Y % 2 && Y < 478;
            uint32_t v = X >= 638 ? P(319, down ? y + 1 : y)
                         : right && down ? mean(P(x + 1, y), P(x, y + 1))
                         : right       ? mean(P(x, y), P(x + 1, y))
                         : down        ? mean(P(x, y), P(x, y + 1))
                                       : P(x, y);
            dst.set(X, Y, v);
        }
}

// Runs fn once on every path this processor has, naming the path.
template <class F>
void onEveryPath(F fn) {
    int was = scalerPath();
    for (int path = 0; path < scalerPathCount(); path++) {
        ASSERT_TRUE(useScalerPath(path));
        fn(scalerPathName(path));
    }
    useScalerPath(was);
}

TEST(ScalerPaths, PortableFirstAndTheDefaultIsTheLast) {
    EXPECT_STREQ(scalerPathName(0), "portable");
    EXPECT_EQ(scalerPathName(scalerPathCount()), nullptr);
    EXPECT_FALSE(useScalerPath(scalerPathCount()));
    EXPECT_FALSE(useScalerPath(-1));
    if (!getenv("G3_SIMD")) {
        EXPECT_EQ(scalerPath(), scalerPathCount() - 1);
    }
}

// The path is chosen at the first use from G3_SIMD: each case runs in a
// process of its own, whose exit status is the path it chose. 0 and
// "portable" keep the portable set, a path's name picks that path, and
// anything else (nothing, a set this processor lacks) the fastest.
TEST(ScalerPaths, TheEnvironmentChoosesAtTheFirstUse) {
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    const int fastest = scalerPathCount() - 1;
    std::vector<std::pair<std::string, int>> cases = {{"0", 0}, {"portable", 0}, {"", fastest}, {"mmx", fastest}};
    for (int path = 1; path < scalerPathCount(); path++) cases.push_back({scalerPathName(path), path});
    for (const auto& [value, path] : cases) {
        setenv("G3_SIMD", value.c_str(), 1);
        EXPECT_EXIT(exit(scalerPath()), testing::ExitedWithCode(path), "") << "G3_SIMD=" << value;
    }
    unsetenv("G3_SIMD");
}

TEST(ScalerPaths, EveryPathFollowsTheRules) {
    std::vector<uint8_t> work(AABUF_SIZE);
    for (int bytes : {2, 3})
        for (Kind kind : {NOISE, TWO_COLOURS, BLOCKS, LOWEST_BIT})
            for (int pad : {0, 4 * bytes}) {
                Picture src = testPicture(kind, bytes, pad);
                Picture zoomed(640, 480, bytes, pad, true), scaled(640, 480, bytes, pad, true);
                Picture smoothed(640, 480, bytes, pad, true);
                referenceZoom2(src, zoomed);
                referenceScale2x(src, scaled);
                referenceSmoothByChannel(src, smoothed);
                uint32_t mask = bytes == 2 ? MASK16 : MASK24;
                onEveryPath([&](const char* path) {
                    Picture got(640, 480, bytes, pad, true);
                    auto same = [&](const Picture& want, const char* scaler) {
                        EXPECT_TRUE(got.paddingUntouched()) << scaler << " " << path;
                        for (int y = 0; y < 480; y++)
                            for (int x = 0; x < 640; x++)
                                ASSERT_EQ(got.get(x, y), want.get(x, y)) << scaler << " " << path << " bytes " << bytes
                                                                         << " kind " << kind << " pad " << pad << " at "
                                                                         << x << "," << y;
                    };
                    zoom2Pixels(src.mem.data(), src.pitch, got.mem.data(), got.pitch, bytes);
                    same(zoomed, "zoom2");
                    scale2xPixels(src.mem.data(), src.pitch, got.mem.data(), got.pitch, bytes);
                    same(scaled, "scale2x");
                    antiAlias2Pixels(src.mem.data(), src.pitch, got.mem.data(), got.pitch, bytes, mask, work.data());
                    same(smoothed, "smooth");
                });
            }
}

}  // namespace
