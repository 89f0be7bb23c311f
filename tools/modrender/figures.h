// Figures of the game's modules, measured from their bytes and their
// rendered pass, so a tune that repeats too soon, stays flat, leans to
// one side or ends in a gap shows in a table.
#pragma once
#include <functional>
#include <string>
#include <vector>

constexpr int RATE = 22050;

// The whole pass as interleaved 16-bit stereo, or false if libmodplug
// refuses the data or the pass does not end.
bool render(const unsigned char* data, long size, std::vector<unsigned char>& pcm);
// Calls visit(name without ".mod", bytes, size) for every module of
// ./data/music.zda; false when the archive or an entry cannot be read, it
// holds no modules, or a visit returned false.
bool forEachModule(const std::function<bool(const std::string&, const unsigned char*, long)>& visit);
// Prints one line of figures per module of the archive; 0 on success.
int printFigures();
