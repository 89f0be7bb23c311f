// One frame of play, the same for the session, the replay runner and the
// tests, the turning of held keys into the figure's movement flags, and
// the resets of the world for a new session and a new life.
#pragma once

#include "world/figure_record.h"

// Held-key bits of the input poll that play reads.
constexpr int HELD_START = 2;
constexpr int HELD_JUMP = 8;
constexpr int HELD_LEFT = 16;
constexpr int HELD_RIGHT = 32;
constexpr int HELD_DOWN = 64;
constexpr int HELD_UP = 128;

// Sets each flag whose key is held and clears each whose key is not; left
// wins over right, and up keeps jump set once it is set but never sets it.
void heldKeysToFlags(int held, int* left, int* right, int* jump, int* crawl, int* space);
// Updates animations, monsters and platforms, then, while the figure is
// active, walks it with the flags and applies the time and air rules.
void playFrame(Figure* figure, int left, int right, int jump, int crawl);

// Resets the world for a new session: no map, no rings, view at 0, walking
// flags and push counter cleared, every animation and monster free; then
// initVars0. Sound and input flags belong to the session's initStuff.
void initVars();
// Resets of a new life, before the level is loaded: full time and air,
// push counter cleared, every monster and animation free.
void initLife();
