// One frame of the game view: backdrop, time and oxygen bars, both map
// layers with the sprites between them, then either the status line with
// the level's prompts and messages, or on the title the logo, version line,
// credits line and title menu. Every frame is composed from scratch.
#pragma once

#include <SDL.h>

#include "world/figure.h"

constexpr int STATUS_Y = 216;        // pixels: the line of icons and counters
constexpr int BAR_X = 64;            // pixels: left end of both bars
constexpr int BAR_W = 248;           // pixels: a full bar
constexpr int BAR_H = 5;             // pixels
constexpr int TIME_BAR_Y = 198;      // pixels
constexpr int AIR_BAR_Y = 208;       // pixels
constexpr int INTRO_FRAMES = 180;    // frames of the level-start prompt; the figure shows from the next
constexpr int BLINK_BIT = 32;        // frame-count bit that hides blinking texts
constexpr const char* VERSION_LINE = "GLIMB 3 V1.00";
constexpr int CREDITS_SHOWN = 41;    // characters of the credits line drawn at once

extern SDL_Surface* logo;        // the title logo, null until loaded
extern SDL_Surface* background;  // title and game background, null until loaded

// What the session shows over the world: its menu, the pause and leave
// flags and the title's credits line.
struct Overlay {
    int workflow;          // title: 0 prompt, 1..5 menu item, < 0 a screen of its own; level: pause item
    int paused;            // 0/1: the pause menu is open
    int escape;            // 0/1: the level is being left: no messages
    const char* scroller;  // the credits line; null for the message table's own
    int scrollidx;         // index of the credits line's first shown character
    int scrolldx;          // 0 to 15: half pixels the line has moved past that character
};

// Composes a frame for frameCount (negative: no messages, as on the hiscore
// entry) with the session's overlay into screen; when present is non-zero, shows it unless the pacer
// skips it and paces. A skipped frame draws nothing at all.
void drawScreen(int frameCount, const Figure* figure, const Overlay& overlay, int present);
