// The two font sheets and text drawn with them into pictures.
#pragma once
#include "art.h"

constexpr int FONT_FIRST = 32;    // the space is the first cell
constexpr int FONT_LAST = 95;     // "_", the last glyph the sheets hold
constexpr int FONT_COLUMNS = 16;  // cells per sheet row

// The 8x8 sheet: light glyphs with a dark drop shadow on the key colour.
Image smallFontSheet(const GlyphSet& glyphs);
// The 16x16 sheet: the glyphs doubled with rounded corners, filled with a
// gold gradient and outlined in ink, so they read over any picture.
Image bigFontSheet(const GlyphSet& glyphs);
// Draws text with a sheet whose cells are cell x cell pixels, left to right
// from (x, y); characters without a glyph leave a gap.
void drawText(Image& dst, const Image& sheet, int cell, const std::string& text, int x, int y);
// The same, centred on x.
void drawTextCentred(Image& dst, const Image& sheet, int cell, const std::string& text, int x, int y);
