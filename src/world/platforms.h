// Moving platforms: 16x16 lifts going up and down one pixel a frame between
// obstacles, filled in by the level loader, never removed during a life.
#pragma once
#include <array>

#include "world/figure_record.h"

constexpr int MAX_PLATFORMS = 64;  // size of platforms

struct Platform {
    int x;   // world pixels, left edge
    int y;   // world pixels, top edge
    int dy;  // pixels per frame: +1 down, -1 up
};
static_assert(sizeof(Platform) == 3 * sizeof(int), "platform record: 3 ints");

extern std::array<Platform, MAX_PLATFORMS> platforms;  // the platform table
extern int pcount;                                      // records in use, 0 to 64

// Appends a platform at (x, y) moving down; its index, -1 when the table is full.
int addPlatform(int x, int y);
// Moves the platform, may crush the figure; 1 when the figure stands on it, else 0.
int updatePlatform(Platform* p, Figure* figure);
// Moves every platform in order and sets the figure's platform (the last one wins, -1 for none).
void updatePlatforms(Figure* figure);
