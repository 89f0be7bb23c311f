// The 240 block images cut from the sheet "blocks" (map tiles and every
// sprite frame, indexed by block id) and the 8 images of the animated
// water surface.
#pragma once
#include <SDL.h>

constexpr int BLOCK_COUNT = 240;
constexpr int BLOCK_SIZE = 16;        // pixels
constexpr int WATER_PHASES = 4;
constexpr int WATER_STRIP_Y = 128;    // pixels: row of ids 160 and 161 in the sheet

extern SDL_Surface* blocks[BLOCK_COUNT];        // keyed 16x16 images, index = block id
extern SDL_Surface* wblocks[2 * WATER_PHASES];  // index 2 x phase + kind (0: id 160, 1: id 161)

// Cuts the sheet into blocks and wblocks (the water phases rotated by four
// draws of rand); returns 1. A missing sheet stops the game.
int initBlocks();
// Cuts blocks and wblocks from a sheet of any size; the parts of cells
// beyond its edges are left as createImage made them.
void cutBlocks(SDL_Surface* sheet);
// Frees the block and water images.
void freeBlocks();
// Blits a block-sized image (null: nothing) at screen (sx, sy) when it
// overlaps the screen's columns and its rows from -15 to lastRow; a far
// position is left out before the blit's 16-bit coordinates could wrap it
// round onto the screen.
void blitBlockAt(SDL_Surface* image, int sx, int sy, int lastRow);
