// Level loading from a file's bytes and the tile scan. A level file is two bytes of column
// count minus one (little-endian) and then one byte per cell, column by
// column. Loading builds the map, takes out the start and platform
// markers, counts the rings and closes the door; monster and trap markers
// wait in the map until the tile scan meets their column just beyond the
// right edge of the view.
#pragma once
#include <array>

#include "world/map.h"

constexpr int LEVEL_COUNT = 11;        // level names: the title backdrop and ten levels
constexpr int LEVEL_HEADER = 2;        // bytes before the first cell
constexpr int SCAN_COLUMNS = 21;       // columns scanned around the start at load
constexpr long LEVEL_MAX_BYTES = LEVEL_HEADER + 65536L * MAP_ROWS;   // bytes: the most columns the header can count

extern const std::array<const char*, LEVEL_COUNT> levelNames;  // "glimb300" ... "glimb310"

// Loads a level from the size bytes of its file. A short file reads as padded with empty cells, cell bytes
// above PLACEHOLDER become 0. 0 on success; -1 when size < 1 or the map
// cannot be allocated.
int loadLevelData(const unsigned char* bytes, long size);
// Converts the monster and trap markers of the column holding world pixel x.
void tileScan(int x);
// Scrolls the view n pixels right, one at a time, scanning one column ahead.
void moveForward(int n);
