// The text sources of the pictures: the named palette and the pixel-art
// files of tiles, figures and glyphs.
#pragma once
#include "canvas.h"

#include <map>
#include <string>

// Palette file: one colour a line, "CHAR NAME R G B"; '#' starts a comment.
// The character '.' is always the see-through KEY.
struct Palette {
    std::map<char, Rgb> byChar;
    std::map<std::string, Rgb> byName;
};

// Pixel-art file. A picture starts with a header line and its rows follow:
//   tile ID [note]              16 rows of 16 palette characters
//   art NAME WxH [note]         H rows of W palette characters
//   tile ID = mirror OTHER      a tile that is another one flipped left to right
// Rows are taken as they stand; blank lines and lines starting with '#' between
// pictures are skipped. Tiles are stored under their decimal id as name.
struct ArtSet {
    std::map<std::string, Image> pictures;
    std::map<std::string, int> lines;  // where each picture starts, for messages
};

// Glyph file: "char C" (or "char space") followed by 8 rows of 8, '#' for ink.
using GlyphSet = std::map<char, Image>;

bool loadPalette(const std::string& path, Palette& pal, std::string& err);
bool loadArt(const std::string& path, const Palette& pal, ArtSet& art, std::string& err);
bool loadGlyphs(const std::string& path, GlyphSet& glyphs, std::string& err);

// The colour of a palette name; stops the generator on an unknown name,
// which is a mistake in the generator's own code.
Rgb col(const char* name);
// Installs the palette that col() reads.
void usePalette(const Palette& pal);
