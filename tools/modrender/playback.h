// One pass of a module through libmodplug with the game's mixer settings,
// and the modules of the game's music archive.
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
