// The game session: one level loop and one frame loop that carry the title
// with its menus, the story pictures, the level intro, play, the pause
// menu, deaths and restarts, the quit question, game over and continue,
// the level-complete sequence and the ending. The title is level 0: the
// first map scrolls behind the logo and there is no figure.
#pragma once
#include "flow/flags.h"

constexpr const char* TEST_LEVEL = "maps/test.bin";  // the level of test mode

// Loads level name from the maps archive, or TEST_LEVEL from disk when name
// is null. 0 on success; -1 when there are no bytes (the session then stops
// with "Can't load file").
int loadLevelFile(const char* name);
// Resets for a new session: the world, the input flags and the menu state;
// cuts the block images and loads the effects; no map is left allocated.
void initStuff();
// Resets for a new game (score, lives, title prompt, credits line from its
// start) and remembers rank as the entry to highlight.
void newGame(int rank);
// The whole session from the title; returns when the player leaves (in
// test mode also when the test level is completed), music stopped.
void run(int test);
