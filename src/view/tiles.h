// The tile view: the two map layers seen through the 320x192 game area,
// with the animated water surface and sea mines, and the background that
// repeats sideways and scrolls at half the speed of the map. Every cell
// is read through the map's bounds-checked accessor, so a map shorter than
// the view and a scroll position of -1 draw only what exists.
#pragma once
#include <SDL.h>

constexpr int VIEW_COLUMNS = 21;   // map columns a frame reads, the partly visible one included
constexpr int MINE_FRAMES = 3;     // images of the sea mine from MINE_FIRST_IMAGE

// Draws every visible cell of the map's layer plan (0 behind the sprites,
// 1 in front) onto screen; frameCount picks the water and mine phases. A
// sea mine is drawn over the water around it.
void drawTiles(int frameCount, int plan);
// Block image id at world (x, y) when the cell is at least partly inside
// the game area; nothing for an id without an image.
void drawBlock(int x, int y, int id);
// Water image wblocks[2 * phase + kind] at world (x, y), visible as drawBlock.
void drawWBlock(int x, int y, int phase, int kind);
// Copies of image side by side across the width of screen, starting offset
// pixels into it (any offset, negative too); nothing for a null or empty image.
void drawLoop(SDL_Surface* image, int offset);
