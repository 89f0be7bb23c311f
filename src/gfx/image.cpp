// Image loading and blitting.
#include "gfx/image.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/darken.h"
#include "gfx/scalers.h"
#include "gfx/video.h"
#include "res/zda.h"
#include "sys/error.h"

static void dumpBrokenEntry(const unsigned char* data, long size) {
    FILE* f = fopen("fuu.xxx", "wb");
    if (!f) return;
    fwrite(data, 1, size, f);
    fclose(f);
}

// SDL 1.2's BMP reader takes any 16-bit pixel depth: 32769 gives a surface
// whose palette it never fills, and converting that reads a null pointer.
// Only the depths a BMP can have reach it (the info header's size tells
// the old 12-byte header, whose depth sits earlier, from the others).
static bool bmpDepthPossible(const unsigned char* data, long size) {
    if (size < 30) return false;
    uint32_t infoSize = data[14] | data[15] << 8 | data[16] << 16 | (uint32_t)data[17] << 24;
    int at = infoSize == 12 ? 24 : 28;
    int depth = data[at] | data[at + 1] << 8;
    return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

SDL_Surface* decodeGFX(const unsigned char* data, long size, int useKey, int r, int g, int b) {
    if (!data || size < 1 || size > INT32_MAX || !bmpDepthPossible(data, size)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, (int)size);
    SDL_Surface* decoded = rw ? SDL_LoadBMP_RW(rw, 0) : nullptr;
    if (rw) SDL_FreeRW(rw);
    if (!decoded) return nullptr;
    SDL_Surface* image;
    if (useKey) {
        setColorKey(decoded, r, g, b);
        image = SDL_ConvertSurface(decoded, screen->format, SDL_SRCCOLORKEY);
    } else {
        SDL_SetColorKey(decoded, 0, 0);
        image = SDL_ConvertSurface(decoded, screen->format, 0);
    }
    SDL_FreeSurface(decoded);
    return image;
}

SDL_Surface* loadGFX(const char* name, int useKey, int r, int g, int b) {
    long size = 0;
    unsigned char* data = loadZDAFile(ZDA_GFX, name, "bmp", &size);
    if (!data) error("Error loading gfx file", name);
    SDL_Surface* image = decodeGFX(data, size, useKey, r, g, b);
    // Handing back a null image would only crash later, far from the cause.
    if (!image) {
        dumpBrokenEntry(data, size);
        error("Unable to load bitmap", name);
    }
    free(data);
    return image;
}

// An image that cannot be locked counts as holding the value: keyed, it
// still blits right.
static bool has16BitPixel(SDL_Surface* image, Uint16 value) {
    int stride = image->pitch & ~1;
    bool found = false;
    if (lockSurface(image) < 0) return true;
    for (int y = 0; y < image->h && !found; y++) {
        const Uint16* row = (const Uint16*)((const Uint8*)image->pixels + y * stride);
        for (int x = 0; x < image->w; x++) {
            if (row[x] == value) {
                found = true;
                break;
            }
        }
    }
    SDL_UnlockSurface(image);
    return found;
}

void setColorKey(SDL_Surface* image, int r, int g, int b) {
    SDL_Palette* pal = image->format->palette;
    if (pal && pal->ncolors != 0) {
        Uint32 index = 0;
        for (int i = 0; i < pal->ncolors; i++) {
            const SDL_Color& c = pal->colors[i];
            if (c.r == (Uint8)r && c.g == (Uint8)g && c.b == (Uint8)b) {
                index = (Uint32)i;
                break;
            }
        }
        SDL_SetColorKey(image, SDL_SRCCOLORKEY, index);
        return;
    }
    Uint32 key = SDL_MapRGB(image->format, (Uint8)r, (Uint8)g, (Uint8)b);
    if (image->format->BytesPerPixel == 2 && !has16BitPixel(image, (Uint16)key)) {
        SDL_SetColorKey(image, 0, 0);   // nothing to key: blit it opaque
        return;
    }
    // Run-length encoded, a keyed blit copies the opaque runs whole
    // instead of testing every pixel; the pixels come out the same.
    SDL_SetColorKey(image, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
}

void blitImage(SDL_Surface* image, int x, int y, SDL_Surface* dst) {
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    blitSurface(image, nullptr, dst, &at);
}

// A blit that is a copy of rows: no key, no alpha, the same pixel format,
// memory that needs no lock.
static bool copiesRows(const SDL_Surface* src, const SDL_Surface* dst) {
    const SDL_PixelFormat *a = src->format, *b = dst->format;
    return src != dst && !(src->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) && !src->locked && !dst->locked &&
           !SDL_MUSTLOCK(src) && !SDL_MUSTLOCK(dst) && !a->palette &&
           !b->palette && a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask;
}

// One axis of SDL_UpperBlit's clipping: the source span [s, s + n) of a
// source of size limit, drawn at d, inside the destination's clip span
// [clip, clip + clipSize).
static void clipSpan(int& s, int& d, int& n, int limit, int clip, int clipSize) {
    if (s < 0) {
        n += s;
        d -= s;
        s = 0;
    }
    if (n > limit - s) n = limit - s;
    if (d < clip) {
        n -= clip - d;
        s += clip - d;
        d = clip;
    }
    if (n > clip + clipSize - d) n = clip + clipSize - d;
}

// SDL_UpperBlit, same pixels and same rectangle written back. A plain copy
// goes row by row here: for a 16x16 tile, SDL's set-up of each blit costs
// more than its pixels.
int blitSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect) {
    if (!src || !dst || !copiesRows(src, dst)) return SDL_UpperBlit(src, srcRect, dst, dstRect);
    int sx = srcRect ? srcRect->x : 0, sy = srcRect ? srcRect->y : 0;
    int w = srcRect ? srcRect->w : src->w, h = srcRect ? srcRect->h : src->h;
    int dx = dstRect ? dstRect->x : 0, dy = dstRect ? dstRect->y : 0;
    const SDL_Rect& clip = dst->clip_rect;
    clipSpan(sx, dx, w, src->w, clip.x, clip.w);
    clipSpan(sy, dy, h, src->h, clip.y, clip.h);
    bool any = w > 0 && h > 0;
    if (dstRect) *dstRect = {(Sint16)dx, (Sint16)dy, (Uint16)(any ? w : 0), (Uint16)(any ? h : 0)};
    if (!any) return 0;
    int bytes = src->format->BytesPerPixel;
    const Uint8* from = (const Uint8*)src->pixels + sy * src->pitch + sx * bytes;
    Uint8* to = (Uint8*)dst->pixels + dy * dst->pitch + dx * bytes;
    for (int y = 0; y < h; y++) memcpy(to + y * dst->pitch, from + y * src->pitch, (size_t)w * bytes);
    return 0;
}

// One row of a 3-byte fill: the pixels up to a word boundary one by one,
// then four pixels a step as three words.
static void fillRow24(Uint8* row, int x, int n, Uint32 colour) {
    typedef uint32_t __attribute__((may_alias)) px32;
    Uint8* p = row + 3 * x;
    auto one = [&] {
        p[0] = (Uint8)colour;
        p[1] = (Uint8)(colour >> 8);
        p[2] = (Uint8)(colour >> 16);
        p += 3;
    };
    for (; n > 0 && x % 4; n--, x++) one();
    uint32_t c = colour & 0xffffff, w0 = c | c << 24, w1 = c >> 8 | c << 16, w2 = c >> 16 | c << 8;
    for (; n >= 4; n -= 4, p += 12) {
        px32* q = (px32*)p;
        q[0] = w0;
        q[1] = w1;
        q[2] = w2;
    }
    for (; n > 0; n--) one();
}

// SDL_FillRect, same pixels. SDL fills 3-byte pixels one at a time, which
// for the status bar costs more than the rest of its frame; rows of words
// that need no lock are filled here.
void fillRect(SDL_Surface* dst, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    bool words = dst->format->BytesPerPixel == 3 && !SDL_MUSTLOCK(dst) && dst->pitch % 4 == 0 &&
                 (uintptr_t)dst->pixels % 4 == 0;
    if (!words) {
        SDL_FillRect(dst, &r, colour);
        return;
    }
    // A fill clips as a blit from a source exactly its own size.
    int sx = 0, sy = 0, dx = r.x, dy = r.y, cw = r.w, ch = r.h;
    const SDL_Rect& clip = dst->clip_rect;
    clipSpan(sx, dx, cw, r.w, clip.x, clip.w);
    clipSpan(sy, dy, ch, r.h, clip.y, clip.h);
    for (int row = 0; row < ch && cw > 0; row++) fillRow24((Uint8*)dst->pixels + (dy + row) * dst->pitch, dx, cw, colour);
}

SDL_Surface* createImage(int w, int h, bool keyed) {
    const SDL_PixelFormat* f = screen->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_HWSURFACE | (keyed ? SDL_SRCCOLORKEY : 0), w, h, f->BitsPerPixel,
                                          f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, BLACK);
    // SDL drops the key flag at creation; give a keyed image its magenta key.
    if (keyed) SDL_SetColorKey(s, SDL_SRCCOLORKEY, PURPLE);
    return s;
}

// Formats other than those fall back to SDL's own blit.
static bool ownDarkening(const SDL_PixelFormat* f) {
    if (f->BytesPerPixel == 3) return f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
    bool rgb565 = f->Rmask == 0xf800 && f->Gmask == 0x07e0 && f->Bmask == 0x001f;
    bool rgb555 = f->Rmask == 0x7c00 && f->Gmask == 0x03e0 && f->Bmask == 0x001f;
    return f->BytesPerPixel == 2 && (rgb565 || rgb555);
}

static_assert(DARKEN_W == SCREEN_W, "darkening covers whole rows of screen");

void darken() {
    const SDL_PixelFormat* f = screen->format;
    if (!ownDarkening(f)) return blitImage(black, 0, 0, screen);
    // Refused, this frame goes undarkened.
    if (lockSurface(screen) < 0) return;
    darkenPixels((uint8_t*)screen->pixels, screen->pitch, GAME_AREA_H, f->BytesPerPixel,
                 channelLowBitMask(f->Rshift, f->Gshift, f->Bshift, f->BytesPerPixel));
    SDL_UnlockSurface(screen);
}

void freeSurface(SDL_Surface* image) { SDL_FreeSurface(image); }
