// Font sheets: glyph cells in character order, row by row, FONT_COLUMNS wide.
#include "fonts.h"

// Builds the two font sheets from 8x8 glyphs and draws text by copying cells back out of them.
// Sheets and text share one numbering: a character's cell is its code minus FONT_FIRST, counted
// along rows of FONT_COLUMNS. The colours come from col(), so usePalette has to run before a sheet
// is built, whereas drawText needs only a finished sheet.
static constexpr int GLYPHS = FONT_LAST - FONT_FIRST + 1;
static_assert(GLYPHS % FONT_COLUMNS == 0, "the sheets are filled row by row");

static Image sheetFor(int cell) { return Image(FONT_COLUMNS * cell, GLYPHS / FONT_COLUMNS * cell); }

// A character missing from the glyph file gives an empty KEY cell, so the later cells keep their
// places.
static Image glyphOf(const GlyphSet& glyphs, int code) {
    auto it = glyphs.find((char)code);
    return it == glyphs.end() ? Image(8, 8) : it->second;
}

Image smallFontSheet(const GlyphSet& glyphs) {
    Image sheet = sheetFor(8);
    for (int n = 0; n < GLYPHS; n++) {
        Image g = glyphOf(glyphs, FONT_FIRST + n);
        int cx = n % FONT_COLUMNS * 8, cy = n / FONT_COLUMNS * 8;
        // The shadow is drawn first, one pixel right and down, so that the glyph's own strokes
        // cover it where they overlap.
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                if (g.solid(x, y)) sheet.set(cx + x + 1, cy + y + 1, col("ink"));
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                if (g.solid(x, y)) sheet.set(cx + x, cy + y, y < 4 ? col("white") : col("pale"));
    }
    return sheet;
}

Image bigFontSheet(const GlyphSet& glyphs) {
    Image sheet = sheetFor(16);
    const char* ramp[14] = {"cream", "cream", "cream", "yellow", "yellow", "yellow", "yellow",
                            "yellow", "orange", "orange", "orange", "orange", "orange", "orange"};
    for (int n = 0; n < GLYPHS; n++) {
        Image g = smoothDouble(glyphOf(glyphs, FONT_FIRST + n));
        Image cellImg(16, 16);
        // Only 14 of the 16 doubled rows and columns are used, moved in by one pixel, which leaves
        // a border for the outline. ramp has one entry for each of these rows.
        for (int y = 0; y < 14; y++)
            for (int x = 0; x < 14; x++)
                if (g.solid(x, y)) cellImg.set(x + 1, y + 1, col(ramp[y]));
        // A dark lower edge inside each stroke gives the letters some depth.
        for (int y = 15; y > 0; y--)
            for (int x = 0; x < 16; x++)
                if (cellImg.solid(x, y - 1) && !cellImg.solid(x, y) && y - 1 > 2) cellImg.set(x, y - 1, col("wine"));
        // This has to follow the wine edge, which looks for KEY just below a stroke; the outline
        // fills those pixels.
        outline(cellImg, col("ink"));
        blit(sheet, cellImg, n % FONT_COLUMNS * 16, n / FONT_COLUMNS * 16);
    }
    return sheet;
}

void drawText(Image& dst, const Image& sheet, int cell, const std::string& text, int x, int y) {
    for (unsigned char c : text) {
        if (c >= FONT_FIRST && c <= FONT_LAST) {
            // 'A' is 65, so n is 33: column 1 of row 2, at (8, 16) in the 8-pixel sheet.
            int n = c - FONT_FIRST;
            blit(dst, crop(sheet, n % FONT_COLUMNS * cell, n / FONT_COLUMNS * cell, cell, cell), x, y);
        }
        x += cell;
    }
}

void drawTextCentred(Image& dst, const Image& sheet, int cell, const std::string& text, int x, int y) {
    drawText(dst, sheet, cell, text, x - (int)text.size() * cell / 2, y);
}
