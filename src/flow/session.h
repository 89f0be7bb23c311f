// The game session: one level loop and one frame loop that carry the title
// with its menus, the story pictures, the level intro, play, the pause
// menu, deaths and restarts, the quit question, game over and continue,
// the level-complete sequence and the ending. The title is level 0: the
// first map scrolls behind the logo and there is no figure.
#pragma once
#include "flow/flags.h"
#include "view/frame.h"

constexpr int WORKFLOW_HISCORES = -3;   // title: the hiscore table is open
constexpr int WORKFLOW_OPTIONS = -4;    // title: the options menu is open
constexpr int LAST_LEVEL = 10;          // the game ends when it is completed
constexpr const char* TEST_LEVEL = "maps/test.bin";  // the level of test mode
constexpr unsigned POLL_MS = 100;       // ms between two polls of a blocking screen

// The session's flags as the frame shows them.
Overlay sessionOverlay();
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
// 1 when the latest poll released start, jump or pause, else 0.
int actionTyped();
// Polls the keys for the session: a closed window sets escape, and a typed
// pause in a running level (level > 0) opens the pause menu when allowPause
// is not 0 and the game is not paused yet.
void pollKeys(int level, int allowPause);
// Polls every POLL_MS until a poll releases no start, jump or pause, so the
// release that ended a screen is not seen again by the next one.
void discardTypedKeys(int level);
// The whole session from the title; returns when the player leaves (in
// test mode also when the test level is completed), music stopped.
void run(int test);
