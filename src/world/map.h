// The level map and the block model: the working map and its underlay,
// the exit door's place, what kind each block id is and which layer it is
// drawn in, and the bounds-checked cell accessors and collision tests every
// part of the world goes through. The map is MAP_ROWS cells high and mapLength columns
// long, column-major: cell (c, r) is element c * MAP_ROWS + r.
#pragma once
#include <array>

#include "world/block_ids.h"
#include "world/figure_record.h"

constexpr int MAP_ROWS = 12;           // cells: the map is one screen high
constexpr int CELL_SIZE = 16;          // pixels per cell side
constexpr int MAP_HEIGHT = MAP_ROWS * CELL_SIZE;  // pixels: 192
constexpr int appletWidth = 320;       // pixels: the visible game area
constexpr int BLOCK_IDS = 241;         // cell values 0 to PLACEHOLDER
constexpr int BLOCK_IMAGES = 240;      // block ids with an image, 0 to 239

constexpr int TYPE_PASSABLE = 0;
constexpr int TYPE_SOLID = 1;
constexpr int TYPE_LETHAL = 2;
constexpr int TYPE_PUSHABLE = 3;

extern int mapLength;  // columns of the loaded level, 0 when none
extern int* mapData;   // mapLength * MAP_ROWS cell ids, heap: the working map
extern int* mapOri;    // same layout, heap: what each cell shows beneath a moving block
extern int door;       // cell index (column * 12 + row) of the exit door's top-left cell, -1 for none

extern const std::array<int, BLOCK_IDS> block_type;     // TYPE_* by cell value
extern const std::array<int, BLOCK_IMAGES> block_plan;  // 0: drawn behind the sprites, 1: in front

// Frees both arrays and leaves no map (mapLength 0, null arrays).
void freeMap();

// Id of cell (column, row); 0 outside the map.
int getBlock(int column, int row);
// Id of the cell holding world pixel (x, y); 0 outside the map.
int getBlockAtPos(int x, int y);
// Writes id into the working map, and into the underlay too unless id is
// PLACEHOLDER or PUSH_BLOCK; ignores cells outside the map.
void setBlock(int column, int row, int id);
// Underlay id of cell (column, row); 0 outside the map or with no underlay.
int getMapOri(int column, int row);
// Writes id into the working map only; ignores cells outside the map.
void setMapData(int column, int row, int id);
// Writes id into the underlay only; ignores cells outside the map or with no underlay.
void setMapOri(int column, int row, int id);
// Writes the four door cells (top-left, top-right, bottom-left, bottom-right)
// into the working map; nothing while door is -1, cells outside the map skipped.
void setDoor(int topLeft, int topRight, int bottomLeft, int bottomRight);

// 1 for PLACEHOLDER and above and for solid ids (pushable blocks are not), else 0.
int isSolidBlock(int id);
// 1 for pushable ids, else 0.
int isPushBlock(int id);
// 1 when pixel (x, y) is blocked: the map's ends are walls, below it is
// open, above it repeats row 0; solid, pushable and PLACEHOLDER cells block.
int isSolidPos(int x, int y);
// The lethal block id at pixel (x, y) inside the map, else 0.
int isLeathalPos(int x, int y);
// 1 when pixel (x, y) lies inside the map in a pushable cell, else 0.
int isPushPos(int x, int y);
// 1 when the centre of the figure's 16x16 box lies in a water cell, else 0.
int isWet(const Figure* figure);
// 1 for the water ids (85, 145, 146, 160-166), else 0.
int isWetBlock(int id);
