// Colour keys, new images, darkening and the two fatal paths of loading.
#include "gfx/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/darken.h"
#include "gfx/scalers.h"
#include "res/zda.h"
#include "sdlscreen.h"
#include "tmpdir.h"

namespace {

using ImageTest = SdlScreen;

SDL_Surface* solid(int bits, int w, int h, Uint32 r, Uint32 g, Uint32 b) {
    SDL_Surface* s = bits == 16 ? SDL_CreateRGBSurface(0, w, h, 16, 0xf800, 0x07e0, 0x001f, 0)
                                : SDL_CreateRGBSurface(0, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    return s;
}

TEST_F(ImageTest, ColourKeyRules) {
    SDL_Surface* noMagenta16 = solid(16, 4, 4, 10, 200, 30);
    setColorKey(noMagenta16, 255, 0, 255);
    EXPECT_FALSE(noMagenta16->flags & SDL_SRCCOLORKEY);   // nothing to key: blitted opaque

    SDL_Surface* magenta16 = solid(16, 4, 4, 10, 200, 30);
    SDL_Rect one = {3, 3, 1, 1};
    SDL_FillRect(magenta16, &one, SDL_MapRGB(magenta16->format, 255, 0, 255));
    setColorKey(magenta16, 255, 0, 255);
    EXPECT_TRUE(magenta16->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(magenta16->format->colorkey, 0xf81fu);

    SDL_Surface* noMagenta24 = solid(24, 4, 4, 10, 200, 30);
    setColorKey(noMagenta24, 255, 0, 255);
    EXPECT_TRUE(noMagenta24->flags & SDL_SRCCOLORKEY);   // 3-byte images keep the key unscanned

    SDL_Surface* paletted = SDL_CreateRGBSurface(0, 4, 4, 8, 0, 0, 0, 0);
    SDL_Color colours[3] = {{1, 2, 3, 0}, {255, 0, 255, 0}, {255, 0, 255, 0}};
    SDL_SetColors(paletted, colours, 0, 3);
    setColorKey(paletted, 255, 0, 255);
    EXPECT_EQ(paletted->format->colorkey, 1u);   // the first matching entry
    SDL_Color others[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    SDL_SetColors(paletted, others, 0, 3);
    setColorKey(paletted, 255, 0, 255);
    EXPECT_TRUE(paletted->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(paletted->format->colorkey, 0u);   // not in the palette: index 0

    // A 2-byte image that cannot be locked is not scanned and keeps its key,
    // with which it still blits right.
    SDL_Surface* unlockable = solid(16, 4, 4, 10, 200, 30);
    {
        Refusing refusing(unlockable);
        setColorKey(unlockable, 255, 0, 255);
    }
    EXPECT_TRUE(unlockable->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(unlockable->locked, 0);

    for (SDL_Surface* s : {noMagenta16, magenta16, noMagenta24, paletted, unlockable}) freeSurface(s);
}

TEST_F(ImageTest, CreateImageIsBlackKeyedOrNot) {
    for (bool keyed : {false, true}) {
        SDL_Surface* s = createImage(5, 3, keyed);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->format->BitsPerPixel, screen->format->BitsPerPixel);
        EXPECT_EQ(bool(s->flags & SDL_SRCCOLORKEY), keyed);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 5; x++) EXPECT_EQ(pixel(s, x, y), BLACK);
        freeSurface(s);
    }
}

TEST_F(ImageTest, DarkenHalvesTheGameAreaOnly) {
    fillRect(screen, 0, 0, 320, 240, rgb(255, 255, 255));
    darken();
    EXPECT_EQ(pixel(screen, 0, 0), pixel(screen, 319, 191));
    EXPECT_NE(pixel(screen, 0, 0), rgb(255, 255, 255));
    EXPECT_EQ(pixel(screen, 0, 191), 0x7befu);   // white over black at half alpha, in 565
    EXPECT_EQ(pixel(screen, 0, 192), rgb(255, 255, 255));
    EXPECT_EQ(pixel(screen, 319, 239), rgb(255, 255, 255));
}

// Each channel halved: 5-6-5 and 5-5-5 channels with their lowest bit
// dropped, 8-bit ones rounded up (c + 1) / 2; the pixels past the 320 of a
// row untouched. Checked pixel by pixel on every byte value, then noise, in
// 5-6-5, 5-5-5 (its spare top bit clear, as on a screen) and 8-8-8 with a
// padded pitch.
TEST_F(ImageTest, DarkenPixelsHalvesEveryChannel) {
    struct Format {
        int bits;
        Uint32 r, g, b;
    };
    const Format formats[] = {{16, 0xf800, 0x07e0, 0x001f}, {16, 0x7c00, 0x03e0, 0x001f}, {24, 0xff0000, 0x00ff00, 0x0000ff}};
    for (const Format& f : formats) {
        SDL_Surface* s = SDL_CreateRGBSurface(0, 324, 192, f.bits, f.r, f.g, f.b, 0);
        ASSERT_TRUE(s);
        uint32_t seed = 7;
        for (int y = 0; y < 192; y++)
            for (int i = 0; i < s->pitch; i++) {
                seed = seed * 1103515245u + 12345u;
                ((uint8_t*)s->pixels)[y * s->pitch + i] = i < 256 && y < 2 ? (uint8_t)(i + y) : (uint8_t)(seed >> 16);
            }
        if (f.bits == 16)
            for (int i = 0; i < s->pitch * 192 / 2; i++) ((Uint16*)s->pixels)[i] &= f.r | f.g | f.b;
        std::string before((const char*)s->pixels, s->pitch * 192);
        const SDL_PixelFormat* pf = s->format;
        const int bpp = pf->BytesPerPixel;
        darkenPixels((uint8_t*)s->pixels, s->pitch, 192, bpp, channelLowBitMask(pf->Rshift, pf->Gshift, pf->Bshift, bpp));
        for (int y = 0; y < 192; y++)
            for (int x = 0; x < 324; x++) {
                const uint8_t* was = (const uint8_t*)before.data() + y * s->pitch + x * bpp;
                const uint8_t* now = (const uint8_t*)s->pixels + y * s->pitch + x * bpp;
                Uint32 p = 0, got = 0, want = 0;
                memcpy(&p, was, bpp);
                memcpy(&got, now, bpp);
                if (x >= 320)
                    want = p;
                else if (bpp == 3)
                    for (int c = 0; c < 3; c++) want |= ((p >> 8 * c & 0xff) + 1) / 2 << 8 * c;
                else
                    for (Uint32 m : {f.r, f.g, f.b}) want |= (p & m) >> 1 & m;
                ASSERT_EQ(got, want) << f.bits << " bits, masks " << std::hex << f.r << "/" << f.g << "/" << f.b
                                     << ", pixel " << std::dec << x << "," << y << " was " << std::hex << p;
            }
        SDL_FreeSurface(s);
    }
}

// Noise pixels, different in every byte, so that a row or column out of
// place shows.
void fillNoise(SDL_Surface* s, uint32_t seed) {
    for (int i = 0; i < s->pitch * s->h; i++) {
        seed = seed * 1103515245u + 12345u;
        ((uint8_t*)s->pixels)[i] = (uint8_t)(seed >> 16);
    }
}

// Two equal noisy pictures w x 30, each clipped to clip.
void noisyPair(int bits, int w, SDL_Rect clip, SDL_Surface** a, SDL_Surface** b) {
    *a = solid(bits, w, 30, 0, 0, 0);
    *b = solid(bits, w, 30, 0, 0, 0);
    fillNoise(*a, 9);
    fillNoise(*b, 9);
    SDL_SetClipRect(*a, &clip);
    SDL_SetClipRect(*b, &clip);
}

// Blits clipped every way onto a 40x30 picture: source rectangles out of
// the source, positions off every edge, a clip rectangle, nothing left.
struct BlitCase {
    bool whole;   // no source rectangle
    SDL_Rect src, at, clip;
    bool keyed;   // keyed by SDL_SetColorKey, not by the game
};
constexpr SDL_Rect WHOLE = {0, 0, 40, 30};
const BlitCase BLIT_CASES[] = {
    {true, {}, {5, 3, 0, 0}, WHOLE, false},
    {true, {}, {-7, -4, 0, 0}, WHOLE, false},       // off the top left
    {true, {}, {30, 25, 0, 0}, WHOLE, false},       // off the bottom right
    {true, {}, {41, 0, 0, 0}, WHOLE, false},        // wholly outside
    {false, {3, 2, 9, 7}, {1, 1, 0, 0}, WHOLE, false},
    {false, {-3, -2, 9, 7}, {4, 4, 0, 0}, WHOLE, false},   // source rectangle before the source
    {false, {10, 8, 20, 20}, {0, 0, 0, 0}, WHOLE, false},  // and past its end
    {false, {2, 2, 0, 5}, {0, 0, 0, 0}, WHOLE, false},     // no width
    {true, {}, {2, 2, 0, 0}, {6, 5, 11, 9}, false},      // inside a clip rectangle
    {true, {}, {-2, -2, 0, 0}, {6, 5, 3, 3}, false},
    {true, {}, {5, 3, 0, 0}, WHOLE, true},                 // keyed: SDL's own
};

// blitSurface of ours against SDL_UpperBlit of sdls onto two equal noisy
// 40x30 pictures: the same pixels, the same rectangle written back and the
// same answer.
void expectSdlsBlit(SDL_Surface* ours, SDL_Surface* sdls, const BlitCase& c, const std::string& what) {
    SDL_Surface *a, *b;
    noisyPair(ours->format->BitsPerPixel, 40, c.clip, &a, &b);
    SDL_Rect srcA = c.src, srcB = c.src, atA = c.at, atB = c.at;
    EXPECT_EQ(blitSurface(ours, c.whole ? nullptr : &srcA, a, &atA),
              SDL_UpperBlit(sdls, c.whole ? nullptr : &srcB, b, &atB)) << what;
    EXPECT_EQ(memcmp(&atA, &atB, sizeof atA), 0) << what;
    EXPECT_EQ(memcmp(a->pixels, b->pixels, (size_t)a->pitch * a->h), 0) << what;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

// blitSurface against SDL's own blit for plain copies and for the blits it
// leaves to SDL.
TEST_F(ImageTest, BlitSurfaceIsSdlsBlit) {
    for (int bits : {16, 24})
        for (const BlitCase& c : BLIT_CASES) {
            SDL_Surface* src = solid(bits, 16, 12, 0, 0, 0);
            fillNoise(src, 5);
            if (c.keyed) SDL_SetColorKey(src, SDL_SRCCOLORKEY, ((uint8_t*)src->pixels)[0]);
            expectSdlsBlit(src, src, c,
                           std::to_string(bits) + " bits, at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
            SDL_FreeSurface(src);
        }
}

// An image keyed by setColorKey (no magenta, magenta in runs at the ends
// and inside rows, or all magenta) blitted by blitSurface against its twin
// keyed by SDL alone: the same pixels for every clipped blit. At 24 bits
// every one of them keeps its key, whatever its pixels.
TEST_F(ImageTest, KeyedBlitIsSdlsKeyedBlit) {
    enum Magenta { NONE, RUNS, ALL_OF_IT };
    for (int bits : {16, 24})
        for (Magenta m : {NONE, RUNS, ALL_OF_IT})
            for (const BlitCase& c : BLIT_CASES) {
                SDL_Surface* src = solid(bits, 16, 12, 0, 0, 0);
                fillNoise(src, 5);
                Uint32 magenta = SDL_MapRGB(src->format, 255, 0, 255);
                for (int y = 0; y < src->h && m == RUNS; y++) {
                    SDL_Rect runs[] = {{0, (Sint16)y, (Uint16)(y % 3), 1}, {(Sint16)(4 + y % 5), (Sint16)y, 3, 1},
                                       {(Sint16)(15 - y % 2), (Sint16)y, 1, 1}};
                    for (SDL_Rect& r : runs) SDL_FillRect(src, &r, magenta);
                }
                if (m == ALL_OF_IT) SDL_FillRect(src, nullptr, magenta);
                SDL_Surface* twin = SDL_ConvertSurface(src, src->format, 0);
                setColorKey(src, 255, 0, 255);
                SDL_SetColorKey(twin, SDL_SRCCOLORKEY, magenta);
                std::string what = std::to_string(bits) + " bits, magenta " + std::to_string(m) + ", at " +
                                   std::to_string(c.at.x) + "," + std::to_string(c.at.y);
                if (bits == 24) {
                    EXPECT_TRUE(src->flags & SDL_SRCCOLORKEY) << what;
                }
                expectSdlsBlit(src, twin, c, what);
                freeSurface(src);
                freeSurface(twin);
            }
}

// fillRect against SDL_FillRect at both depths: every start of a 3-byte
// pixel within a word, widths around a step of four, rectangles off every
// edge and inside a clip rectangle; the bytes beyond each row's last pixel
// stay as they were.
TEST_F(ImageTest, FillRectIsSdlsFill) {
    struct Case {
        SDL_Rect r, clip;
    };
    const SDL_Rect ALL = {0, 0, 41, 30};
    std::vector<Case> cases = {
        {{-5, -3, 12, 8}, ALL},        // off the top left
        {{35, 26, 20, 20}, ALL},       // off the bottom right
        {{42, 0, 5, 5}, ALL},          // wholly outside
        {{3, 4, 0, 5}, ALL},           // no width
        {{2, 2, 30, 20}, {6, 5, 11, 9}},
        {{0, 0, 41, 30}, ALL},         // all of it, to the row's last pixel
    };
    for (int x = 0; x < 4; x++)
        for (int w = 1; w <= 9; w++) cases.push_back({{(Sint16)x, 1, (Uint16)w, 3}, ALL});
    for (int bits : {16, 24})
        for (const Case& c : cases) {
            SDL_Surface *ours, *sdls;
            noisyPair(bits, 41, c.clip, &ours, &sdls);
            Uint32 colour = SDL_MapRGB(ours->format, 0x12, 0x9a, 0xf3);
            fillRect(ours, c.r.x, c.r.y, c.r.w, c.r.h, colour);
            SDL_Rect r = c.r;
            SDL_FillRect(sdls, &r, colour);
            EXPECT_EQ(memcmp(ours->pixels, sdls->pixels, (size_t)ours->pitch * ours->h), 0)
                << bits << " bits, " << c.r.x << "," << c.r.y << " " << c.r.w << "x" << c.r.h;
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdls);
        }
}

// An archive of our own in ./data/gfx.zda, packed by the game's packer.
void packGfx(const std::string& entries) {
    std::filesystem::create_directory("data");
    std::string cmd = std::string(G3_TOOLS_DIR) + "/zdatool pack data/gfx.zda " + entries;
    ASSERT_EQ(system(cmd.c_str()), 0);
}

void writeBmp(const char* path, int w, int h) {
    SDL_Surface* s = solid(24, w, h, 255, 0, 255);
    SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
}

TEST_F(ImageTest, LoadsAndKeysAnImageFromTheArchive) {
    TempDir dir;
    writeBmp("logo.bmp", 7, 5);
    packGfx("logo.bmp");
    openArchives();
    SDL_Surface* keyed = loadGFX("logo", 1, 255, 0, 255);
    EXPECT_EQ(keyed->w, 7);
    EXPECT_EQ(keyed->h, 5);
    EXPECT_EQ(keyed->format->BitsPerPixel, 16);
    EXPECT_TRUE(keyed->flags & SDL_SRCCOLORKEY);
    SDL_Surface* plain = loadGFX("logo", 0, 0, 0, 0);
    EXPECT_FALSE(plain->flags & SDL_SRCCOLORKEY);
    freeSurface(keyed);
    freeSurface(plain);
    closeArchives();
}

TEST_F(ImageTest, MissingEntryIsFatal) {
    TempDir dir;
    writeBmp("logo.bmp", 2, 2);
    packGfx("logo.bmp");
    openArchives();
    EXPECT_EXIT(loadGFX("nothere", 0, 0, 0, 0), ::testing::ExitedWithCode(1), "^Error loading gfx file$");
}

TEST_F(ImageTest, BrokenBitmapIsDumpedThenFatal) {
    TempDir dir;
    std::ofstream("broken.bmp", std::ios::binary) << "BM this is not a bitmap";
    packGfx("broken.bmp");
    openArchives();
    EXPECT_EXIT(loadGFX("broken", 0, 0, 0, 0), ::testing::ExitedWithCode(1), "^Unable to load bitmap$");
    std::ifstream dump("fuu.xxx", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "BM this is not a bitmap");
}

}  // namespace
