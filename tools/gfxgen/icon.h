// The desktop icon: the figure of the block sheet, enlarged with whole
// pixels, on a see-through ground, as a PNG or as a scalable SVG.
#pragma once
#include <string>

// Writes the icon, size x size pixels (16, 32, 48 ... : a multiple of the
// 16-pixel cell), from the block sheet at blocksPath to the PNG file out.
// Returns 0, or 1 with a message on stderr.
int writeIcon(const std::string& blocksPath, int size, const std::string& out);

// Writes the scalable icon, the figure's 16x16 pixels as SVG squares, to
// out. Returns 0, or 1 with a message on stderr.
int writeScalableIcon(const std::string& blocksPath, const std::string& out);
