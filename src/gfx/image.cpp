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
    freeSurface(decoded);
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

// The opaque spans of each keyed 2- or 3-byte image, which blitSurface
// copies itself: SDL would set up the image's run-length copy at its first
// blit, in the middle of a frame, and pays more to set up each blit of a
// tile than its pixels cost. A 3-byte image that holds no key pixel keeps
// its key (SDL keys it without looking) and is copied row by row. An open
// hash on the image, half full at most; an image left out (the table full,
// no memory, its lock refused) is blitted by SDL, to the same pixels.
struct KeyedSpans {
    const SDL_Surface* image;
    // Per row: the number of spans, then each span's first byte and its
    // length in bytes. Null when the image holds no pixel of its key.
    Uint16* spans;
    // What the spans were taken from: a surface that SDL freed and made
    // again at the same address never borrows another image's spans.
    const void* pixels;
    int w, h, pitch;
    Uint32 key;
};
constexpr int SPAN_SLOTS = 1024;
static KeyedSpans keyedSpans[SPAN_SLOTS];
static int keyedCount;

static int homeSlot(const SDL_Surface* s) {
    return (int)((uint32_t)((uintptr_t)s >> 4) * 2654435761u >> 22);   // 10 bits: SPAN_SLOTS
}

// The slot holding s, or the empty one where it would go.
static int spanSlot(const SDL_Surface* s) {
    int i = homeSlot(s);
    while (keyedSpans[i].image && keyedSpans[i].image != s) i = (i + 1) % SPAN_SLOTS;
    return i;
}

static const KeyedSpans* keyedOf(const SDL_Surface* s) {
    const KeyedSpans& k = keyedSpans[spanSlot(s)];
    bool same = k.image == s && k.pixels == s->pixels && k.w == s->w && k.h == s->h && k.pitch == s->pitch &&
                k.key == s->format->colorkey;
    return same ? &k : nullptr;
}

static void noteSpans(SDL_Surface* s, Uint16* spans) {
    int i = spanSlot(s);
    if (keyedSpans[i].image || keyedCount >= SPAN_SLOTS / 2) {
        free(spans);
        return;
    }
    keyedSpans[i] = {s, spans, s->pixels, s->w, s->h, s->pitch, s->format->colorkey};
    keyedCount++;
}

// Later entries of the probe run move back into the gap, so every entry
// stays reachable from its home slot.
static void forgetSpans(const SDL_Surface* s) {
    int i = spanSlot(s);
    if (!keyedSpans[i].image) return;
    free(keyedSpans[i].spans);
    keyedCount--;
    for (int j = (i + 1) % SPAN_SLOTS; keyedSpans[j].image; j = (j + 1) % SPAN_SLOTS) {
        int home = homeSlot(keyedSpans[j].image);
        if ((j - home + SPAN_SLOTS) % SPAN_SLOTS >= (j - i + SPAN_SLOTS) % SPAN_SLOTS) {
            keyedSpans[i] = keyedSpans[j];
            i = j;
        }
    }
    keyedSpans[i] = {};
}

static Uint32 pixelAt(const Uint8* p, int bytes) {
    return bytes == 2 ? (Uint32)(p[0] | p[1] << 8) : (Uint32)(p[0] | p[1] << 8 | p[2] << 16);
}

// The spans of a 2- or 3-byte image's pixels other than key into *spans,
// null when it holds no key pixel. False, with nothing made, when there
// is no memory, no lock or a row too long to count in 16 bits.
static bool opaqueSpans(SDL_Surface* image, Uint32 key, Uint16** spans) {
    int w = image->w, h = image->h, bytes = image->format->BytesPerPixel;
    if (bytes * w > 0xffff) return false;
    Uint16* out = (Uint16*)malloc(sizeof(Uint16) * (size_t)h * (size_t)(w + 2));
    if (!out) return false;
    if (lockSurface(image) < 0) {
        free(out);
        return false;
    }
    *spans = out;
    bool keyPixel = false;
    for (int y = 0; y < h; y++) {
        const Uint8* row = (const Uint8*)image->pixels + y * image->pitch;
        Uint16* count = out++;
        *count = 0;
        for (int x = 0; x < w;) {
            int skipped = x;
            while (x < w && pixelAt(row + bytes * x, bytes) == key) x++;
            keyPixel = keyPixel || x > skipped;
            int start = x;
            while (x < w && pixelAt(row + bytes * x, bytes) != key) x++;
            if (x == start) continue;
            *out++ = (Uint16)(bytes * start);
            *out++ = (Uint16)(bytes * (x - start));
            ++*count;
        }
    }
    SDL_UnlockSurface(image);
    if (!keyPixel) {
        free(*spans);
        *spans = nullptr;
    }
    return true;
}

void setColorKey(SDL_Surface* image, int r, int g, int b) {
    forgetSpans(image);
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
    int bytes = image->format->BytesPerPixel;
    Uint16* spans = nullptr;
    // Unscanned (no lock, no memory), an image keeps its key: keyed, it still blits right.
    bool scanned = (bytes == 2 || bytes == 3) && opaqueSpans(image, key, &spans);
    if (bytes == 2 && scanned && !spans) {
        SDL_SetColorKey(image, 0, 0);   // nothing to key: blit it opaque
        return;
    }
    // Run-length encoded, SDL's keyed blit copies the opaque runs whole
    // instead of testing every pixel; the pixels come out the same.
    SDL_SetColorKey(image, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
    if (scanned) noteSpans(image, spans);
}

void blitImage(SDL_Surface* image, int x, int y, SDL_Surface* dst) {
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    blitSurface(image, nullptr, dst, &at);
}

// A blit that copies memory itself: no alpha, the same pixel format,
// memory that needs no lock, and no key or the spans of a keyed image.
static bool copiesItself(const SDL_Surface* src, const SDL_Surface* dst, const KeyedSpans* keyed) {
    const SDL_PixelFormat *a = src->format, *b = dst->format;
    bool opaque = !(src->flags & SDL_SRCALPHA) && (!(src->flags & SDL_SRCCOLORKEY) || keyed);
    return src != dst && opaque && !src->locked && !dst->locked &&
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

// Bytes lo to hi of h rows from row sy of the spans' image (rows of
// rowBytes), from from on, to the rows from to on: each span's part within
// those bytes.
static void copySpans(const Uint16* spans, int rowBytes, int sy, int h, const Uint8* from, int pitch, int lo, int hi,
                      Uint8* to, int toPitch) {
    for (int y = 0; y < sy; y++) spans += 1 + 2 * spans[0];
    if (lo == 0 && hi == rowBytes) {   // whole rows, the common case: no span is cut
        for (int y = 0; y < h; y++, from += pitch, to += toPitch)
            for (int n = *spans++; n > 0; n--, spans += 2) memcpy(to + spans[0], from + spans[0], spans[1]);
        return;
    }
    for (int y = 0; y < h; y++, from += pitch, to += toPitch) {
        for (int n = *spans++; n > 0; n--, spans += 2) {
            int a = spans[0], b = a + spans[1];
            a = a > lo ? a : lo;
            b = b < hi ? b : hi;
            if (a < b) memcpy(to + (a - lo), from + a, (size_t)(b - a));
        }
    }
}

// SDL_UpperBlit, same pixels and same rectangle written back. A plain copy
// goes row by row here, a keyed image span by span: for a 16x16
// tile, SDL's set-up of each blit costs more than its pixels.
int blitSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect) {
    const KeyedSpans* keyed = src && (src->flags & SDL_SRCCOLORKEY) ? keyedOf(src) : nullptr;
    if (!src || !dst || !copiesItself(src, dst, keyed)) return SDL_UpperBlit(src, srcRect, dst, dstRect);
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
    Uint8* to = (Uint8*)dst->pixels + dy * dst->pitch + dx * bytes;
    if (keyed && keyed->spans) {
        copySpans(keyed->spans, bytes * src->w, sy, h, (const Uint8*)src->pixels + sy * src->pitch, src->pitch,
                  bytes * sx, bytes * (sx + w), to, dst->pitch);
        return 0;
    }
    const Uint8* from = (const Uint8*)src->pixels + sy * src->pitch + sx * bytes;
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

void freeSurface(SDL_Surface* image) {
    if (!image) return;
    forgetSpans(image);
    SDL_FreeSurface(image);
}
