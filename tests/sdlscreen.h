// SDL video on the dummy driver with a 320x240 screen of the given depth,
// the named colours and the darkening surface, as start-up leaves them.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/video.h"

struct SdlScreen : ::testing::Test {
    int depth = 16;
    void SetUp() override { open(16); }
    void open(int bits) {
        depth = bits;
        setenv("SDL_VIDEODRIVER", "dummy", 0);   // never the terminal fallback when run by hand
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
        fs = zoom = aa2 = s2x = 0;
        bpp = bits;
        ASSERT_TRUE(gfxSetVideoMode());
        gfxInitColors();
        gfxPrepareBlackScreen();
    }
    void TearDown() override { SDL_Quit(); }
    Uint32 pixel(SDL_Surface* s, int x, int y) {
        SDL_LockSurface(s);
        const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
        Uint32 v = s->format->BytesPerPixel == 2 ? *(const Uint16*)p : (Uint32)(p[0] | p[1] << 8 | p[2] << 16);
        SDL_UnlockSurface(s);
        return v;
    }
    Uint32 rgb(int r, int g, int b) { return SDL_MapRGB(screen->format, r, g, b); }
};

// A lock refused as a display surface's can be: the refused surface has
// no pixels meanwhile, as such a surface has none until it is locked, so a
// write through them would crash the test.
inline SDL_Surface* refused = nullptr;
inline void* refusedPixels = nullptr;
inline int refuseOne(SDL_Surface* s) {
    if (s != refused) return SDL_LockSurface(s);
    refusedPixels = s->pixels;
    s->pixels = nullptr;
    return -1;
}
// Refuses the lock of s while it lives.
struct Refusing {
    explicit Refusing(SDL_Surface* s) {
        refused = s;
        lockSurface = refuseOne;
    }
    ~Refusing() {
        if (refusedPixels) refused->pixels = refusedPixels;
        refusedPixels = nullptr;
        lockSurface = SDL_LockSurface;
    }
};
