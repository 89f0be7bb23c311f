// The whole pictures: title logo, background, the maker's picture and name,
// and the five story pictures. They reuse the block cells and the big font.
#pragma once
#include "art.h"

#include <map>
#include <string>

struct SceneKit {
    const ArtSet* art;   // hand-drawn pictures (the companion)
    const GlyphSet* glyphs; // the glyph shapes, for the logos' lettering
    const Image* blocks; // the finished block sheet
    const Image* small;  // the 8x8 font sheet
    const Image* big;    // the 16x16 font sheet
};

// Every whole picture by entry name without extension ("logo", "storya", ...).
std::map<std::string, Image> drawScenes(const SceneKit& kit);
