// Video mode and presentation. The scalers handle 2- and 3-byte pixels
// only, so a doubled mode of any other depth is refused rather than shown
// wrongly.
#include "gfx/video.h"

#include <cstdlib>

#include "gfx/scalers.h"

SDL_Surface* screen = nullptr;
SDL_Surface* fscreen = nullptr;
int fs = 0;
int zoom = 0;
int aa2 = 0;
int s2x = 0;
int bpp = 16;
uint8_t* aabuf = nullptr;
SDL_Surface* black = nullptr;
Uint32 BLACK, RED, DRED, BLUE, DBLUE, PURPLE;
int (*lockSurface)(SDL_Surface* s) = SDL_LockSurface;

bool gfxSetup() { return SDL_Init(SDL_INIT_VIDEO) >= 0; }

const char* gfxGetError() { return SDL_GetError(); }

static bool usableDepth(const SDL_Surface* s) {
    int bytes = s->format->BytesPerPixel;
    return bytes == 2 || bytes == 3;
}

bool gfxSetVideoMode() {
    if (!fs && !zoom) {
        screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, bpp, SDL_SWSURFACE);
        fscreen = nullptr;
        return screen != nullptr;   // no scaler runs in 1x, so any depth shows right
    }
    Uint32 flags = SDL_HWSURFACE | SDL_DOUBLEBUF | (fs ? SDL_FULLSCREEN : 0);
    fscreen = SDL_SetVideoMode(2 * SCREEN_W, 2 * SCREEN_H, bpp, flags);
    if (!fscreen || !usableDepth(fscreen)) return false;
    const SDL_PixelFormat* f = fscreen->format;
    screen = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                                  f->Amask);
    if (!gfxInit()) return false;
    return screen != nullptr;
}

bool gfxInit() {
    if (!aa2 || aabuf) return true;
    // Without its work buffer the smoothing scaler cannot run at all.
    aabuf = (uint8_t*)malloc(AABUF_SIZE);
    return aabuf != nullptr;
}

void gfxInitColors() {
    const SDL_PixelFormat* f = screen->format;
    BLACK = SDL_MapRGB(f, 0, 0, 0);
    RED = SDL_MapRGB(f, 255, 0, 0);
    DRED = SDL_MapRGB(f, 128, 0, 0);
    BLUE = SDL_MapRGB(f, 0, 0, 255);
    DBLUE = SDL_MapRGB(f, 0, 0, 128);
    PURPLE = SDL_MapRGB(f, 255, 0, 255);
}

void gfxPrepareBlackScreen() {
    SDL_FreeSurface(black);   // a second call replaces the first surface
    const SDL_PixelFormat* f = screen->format;
    black = SDL_CreateRGBSurface(SDL_HWSURFACE, SCREEN_W, GAME_AREA_H, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                                 f->Amask);
    if (!black) return;
    SDL_FillRect(black, nullptr, BLACK);
    SDL_SetAlpha(black, SDL_SRCALPHA, 128);
}

// Both surfaces locked, or neither: a surface that needs a lock has no
// pixels to write without one.
static bool lockBoth() {
    if (lockSurface(screen) < 0) return false;
    if (lockSurface(fscreen) < 0) {
        SDL_UnlockSurface(screen);
        return false;
    }
    return true;
}

bool scaleScreen() {
    const SDL_PixelFormat* f = screen->format;
    if (!lockBoth()) return false;
    const uint8_t* src = (const uint8_t*)screen->pixels;
    uint8_t* dst = (uint8_t*)fscreen->pixels;
    if (aa2) {
        // The picture sits centred in a taller surface.
        int top = (fscreen->h - 2 * SRC_H) / 2;
        antiAlias2Pixels(src, screen->pitch, dst + top * fscreen->pitch, fscreen->pitch, f->BytesPerPixel,
                         channelLowBitMask(f->Rshift, f->Gshift, f->Bshift, f->BytesPerPixel), aabuf);
    } else if (s2x) {
        scale2xPixels(src, screen->pitch, dst, fscreen->pitch, f->BytesPerPixel);
    } else {
        zoom2Pixels(src, screen->pitch, dst, fscreen->pitch, f->BytesPerPixel);
    }
    SDL_UnlockSurface(fscreen);
    SDL_UnlockSurface(screen);
    return true;
}

void flipScreen() {
    if (!fscreen) {
        SDL_Flip(screen);
        return;
    }
    if (scaleScreen()) SDL_Flip(fscreen);
}

void gfxShutdown() {
    free(aabuf);
    aabuf = nullptr;
    SDL_FreeSurface(black);
    black = nullptr;
    // The doubled modes made screen themselves; the 1x one is SDL's own.
    if (fscreen) {
        SDL_FreeSurface(screen);
        screen = nullptr;
    }
}
