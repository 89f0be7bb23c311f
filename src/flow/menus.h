// The title logic and its two overlays: the prompt and the five-item title
// menu, the hiscore table and the options menu with the key and pad runs,
// the two volumes and the reset. All of it is driven by workflow inside the
// session's title frames; the game view draws the prompt and the menu, the
// overlays are drawn here.
#pragma once

#include "world/figure.h"

constexpr int ITEM_NEW_GAME = 1;
constexpr int ITEM_CONTINUE = 2;
constexpr int ITEM_HISCORES = 3;
constexpr int ITEM_OPTIONS = 4;
constexpr int ITEM_EXIT = 5;
constexpr int TITLE_ITEMS = 5;

constexpr int ROW_KEYS = 0;
constexpr int ROW_PAD = 1;
constexpr int ROW_MUSIC = 2;
constexpr int ROW_SFX = 3;
constexpr int ROW_RESET = 4;
constexpr int ROW_BACK = 5;
constexpr int OPTION_ROWS = 6;
constexpr int REPEAT_FRAMES = 10;   // frames a held direction waits after it acted
constexpr int VOLUME_STEP = 5;      // percent per press

// The item after a typed direction in a menu of items entries (1..items):
// down or right the next, up or left the previous, both wrapping; any
// other code keeps item. From 0 (no item yet) down gives 1 and up items.
int menuStep(int item, int typed, int items);
// A volume percentage one press up (dir > 0) or down (dir < 0), kept in 0..100.
int volumeStep(int percent, int dir);
// One title frame after the world update: the slow scroll and the input of
// the prompt, the menu or the open overlay. Returns ITEM_NEW_GAME or
// ITEM_CONTINUE when the player chose to start a game, else 0; EXIT sets escape.
int titleFrame(Figure* figure, int frameCount);
// The options input of one frame (workflow -4).
void optionsFrame();
// Draws the open overlay over the frame the view composed, presents it
// unless the pacer skips it, and paces.
void drawOverlay(int frameCount);
