// Fonts and text. Characters a glyph width or more left of the screen are
// skipped without a blit; everything else is clipped by the blit.
#include "gfx/font.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sys/error.h"
#include "gfx/image.h"
#include "gfx/video.h"

// Cuts glyph sheets into null-ended tables and draws text from them. createFont builds glyphs in
// the pixel format of screen, so screen must exist before loadSpriteFont runs. The public text
// operations only work out a starting x and a character limit, then hand over to drawChars, which
// turns each character code into a table index.
SDL_Surface** font = nullptr;
SDL_Surface** fontbig = nullptr;

// The longest value, -2147483648, needs 12 bytes with its terminator.
static char numberBuf[16];   // "%d" of any int

SDL_Surface** createFont(SDL_Surface* sheet, int cellWidth, int cellHeight) {
    int columns = sheet->w / cellWidth, rows = sheet->h / cellHeight;
    // The extra entry holds the end mark, and the zeroed memory ends a half-built table too, so
    // destroyFont can free it after a failed glyph.
    SDL_Surface** table = (SDL_Surface**)calloc((size_t)columns * rows + 1, sizeof(SDL_Surface*));
    if (!table) return nullptr;
    const SDL_PixelFormat* f = screen->format;
    int n = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            SDL_Surface* glyph = SDL_CreateRGBSurface(SDL_HWSURFACE | SDL_SRCCOLORKEY, cellWidth, cellHeight,
                                                      f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
            // A missing glyph would shift every later character onto the wrong picture.
            if (!glyph) {
                destroyFont(table);
                return nullptr;
            }
            SDL_Rect src = {(Sint16)(c * cellWidth), (Sint16)(r * cellHeight), (Uint16)cellWidth, (Uint16)cellHeight};
            SDL_UpperBlit(sheet, &src, glyph, nullptr);
            // The key is set after the pixels are copied, because setColorKey scans them for
            // opaque spans.
            setColorKey(glyph, 255, 0, 255);
            table[n++] = glyph;
        }
    }
    table[n] = nullptr;
    return table;
}

static SDL_Surface** loadFont(const char* name, int cellSize) {
    SDL_Surface* sheet = loadGFX(name, 0, 0, 0, 0);
    SDL_Surface** f = createFont(sheet, cellSize, cellSize);
    freeSurface(sheet);
    if (!f) error("Unable to load bitmap", name);
    return f;
}

void loadSpriteFont() {
    font = loadFont("font", 8);
    fontbig = loadFont("fontbig", 16);
}

void destroyFont(SDL_Surface** f) {
    if (!f) return;
    for (SDL_Surface** g = f; *g; g++) freeSurface(*g);
    free(f);
}

void destroyFonts() {
    destroyFont(font);
    destroyFont(fontbig);
    font = fontbig = nullptr;
}

static int glyphCount(SDL_Surface** f) {
    int n = 0;
    while (f[n]) n++;
    return n;
}

// The loop all text operations share: at most limit characters from pen x.
static void drawChars(SDL_Surface* dst, const char* text, int limit, int x, int y, SDL_Surface** f) {
    if (!f || !f[0] || !text) return;
    int w = f[0]->w, h = f[0]->h, count = glyphCount(f);
    for (int i = 0; i < limit && text[i]; i++, x += w) {
        // 'A' (65) becomes index 33. The unsigned cast keeps codes above 127 from turning
        // negative.
        int g = (unsigned char)text[i] - 32;
        // A skipped character still moves the pen by one cell, so the rest of the text keeps its
        // place.
        if (x <= -w || g < 0 || g >= count) continue;
        SDL_Rect src = {0, 0, (Uint16)w, (Uint16)h};
        // Made anew for each glyph, because blitSurface writes the clipped rectangle back.
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        blitSurface(f[g], &src, dst, &at);
    }
}

static int glyphWidth(SDL_Surface** f) { return f && f[0] ? f[0]->w : 0; }

void drawTextAt(SDL_Surface* dst, const char* text, int x, int y, SDL_Surface** f) {
    drawChars(dst, text, INT_MAX, x, y, f);
}

void drawTextNAt(SDL_Surface* dst, const char* text, int n, int x, int y, SDL_Surface** f) {
    drawChars(dst, text, n, x, y, f);
}

void drawTextCenterAt(SDL_Surface* dst, const char* text, int y, SDL_Surface** f) {
    int len = (int)strlen(text);
    // Ten 16-pixel glyphs start at 160 - 10 * 8 = 80. text must not be null, as strlen runs before
    // the check in drawChars.
    drawChars(dst, text, INT_MAX, 160 - len * (glyphWidth(f) / 2), y, f);
}

void drawTextRightAt(SDL_Surface* dst, const char* text, int x, int y, SDL_Surface** f) {
    int len = (int)strlen(text);
    drawChars(dst, text, INT_MAX, x - len * glyphWidth(f), y, f);
}

void drawNumberAt(SDL_Surface* dst, int value, int x, int y, int digits, int zeroPad, SDL_Surface** f) {
    snprintf(numberBuf, sizeof numberBuf, "%d", value);
    int len = (int)strlen(numberBuf);
    if (zeroPad && len < digits) drawChars(dst, "00000000", digits - len, x, y, f);
    // For 42 in 5 digits at x = 10 with 8-pixel glyphs, the number starts at 34, after zeros at
    // 10, 18 and 26. A number longer than its field spills out to the left; digits of 0 starts it
    // at x.
    int start = digits > 0 ? x + (digits - len) * glyphWidth(f) : x;
    drawChars(dst, numberBuf, INT_MAX, start, y, f);
}
