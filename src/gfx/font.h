// The two bitmap fonts and the text operations. A font is a table of glyph
// images for the characters from the space upward, ended by a null entry;
// every glyph is drawn at the size of the first.
#pragma once
#include <SDL.h>

extern SDL_Surface** font;      // 8x8 glyphs
extern SDL_Surface** fontbig;   // 16x16 glyphs

// A new font cut from the sheet row by row (caller owns it; the sheet stays).
SDL_Surface** createFont(SDL_Surface* sheet, int cellWidth, int cellHeight);
// Frees a font made by createFont and its glyphs; null is allowed.
void destroyFont(SDL_Surface** f);
// Loads "font" and "fontbig"; a missing sheet stops the game.
void loadSpriteFont();
// Releases both fonts.
void destroyFonts();

// Text from its first character at x.
void drawTextAt(SDL_Surface* dst, const char* text, int x, int y, SDL_Surface** f);
// At most n characters of text from x.
void drawTextNAt(SDL_Surface* dst, const char* text, int n, int x, int y, SDL_Surface** f);
// Text centred on the 320-pixel screen width.
void drawTextCenterAt(SDL_Surface* dst, const char* text, int y, SDL_Surface** f);
// Text ending at x.
void drawTextRightAt(SDL_Surface* dst, const char* text, int x, int y, SDL_Surface** f);
// value right-aligned in a field of digits cells starting at x, zero-padded
// (at most 8 zeros) when zeroPad is set.
void drawNumberAt(SDL_Surface* dst, int value, int x, int y, int digits, int zeroPad, SDL_Surface** f);
