// Colour keys, new images, darkening and the two fatal paths of loading.
#include "gfx/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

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

    for (SDL_Surface* s : {noMagenta16, magenta16, noMagenta24, paletted}) SDL_FreeSurface(s);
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

// blitSurface against SDL_UpperBlit: the same pixels, the same rectangle
// written back and the same answer, for plain copies clipped every way
// (source rectangles out of the source, positions off every edge, a clip
// rectangle, nothing left) and for the blits it leaves to SDL.
TEST_F(ImageTest, BlitSurfaceIsSdlsBlit) {
    struct Case {
        bool whole;   // no source rectangle
        SDL_Rect src, at, clip;
        bool keyed;
    };
    const SDL_Rect ALL = {0, 0, 40, 30};
    const Case cases[] = {
        {true, {}, {5, 3, 0, 0}, ALL, false},
        {true, {}, {-7, -4, 0, 0}, ALL, false},       // off the top left
        {true, {}, {30, 25, 0, 0}, ALL, false},       // off the bottom right
        {true, {}, {41, 0, 0, 0}, ALL, false},        // wholly outside
        {false, {3, 2, 9, 7}, {1, 1, 0, 0}, ALL, false},
        {false, {-3, -2, 9, 7}, {4, 4, 0, 0}, ALL, false},   // source rectangle before the source
        {false, {10, 8, 20, 20}, {0, 0, 0, 0}, ALL, false},  // and past its end
        {false, {2, 2, 0, 5}, {0, 0, 0, 0}, ALL, false},     // no width
        {true, {}, {2, 2, 0, 0}, {6, 5, 11, 9}, false},      // inside a clip rectangle
        {true, {}, {-2, -2, 0, 0}, {6, 5, 3, 3}, false},
        {true, {}, {5, 3, 0, 0}, ALL, true},                 // keyed: SDL's own
    };
    for (int bits : {16, 24})
        for (const Case& c : cases) {
            SDL_Surface* src = solid(bits, 16, 12, 0, 0, 0);
            SDL_Surface* ours = solid(bits, 40, 30, 0, 0, 0);
            SDL_Surface* sdls = solid(bits, 40, 30, 0, 0, 0);
            fillNoise(src, 5);
            fillNoise(ours, 9);
            fillNoise(sdls, 9);
            if (c.keyed) SDL_SetColorKey(src, SDL_SRCCOLORKEY, ((uint8_t*)src->pixels)[0]);
            SDL_Rect clip = c.clip;
            SDL_SetClipRect(ours, &clip);
            SDL_SetClipRect(sdls, &clip);
            SDL_Rect srcA = c.src, srcB = c.src, atA = c.at, atB = c.at;
            int a = blitSurface(src, c.whole ? nullptr : &srcA, ours, &atA);
            int b = SDL_UpperBlit(src, c.whole ? nullptr : &srcB, sdls, &atB);
            std::string what = std::to_string(bits) + " bits, at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y);
            EXPECT_EQ(a, b) << what;
            EXPECT_EQ(memcmp(&atA, &atB, sizeof atA), 0) << what;
            EXPECT_EQ(memcmp(ours->pixels, sdls->pixels, (size_t)ours->pitch * ours->h), 0) << what;
            SDL_FreeSurface(src);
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
