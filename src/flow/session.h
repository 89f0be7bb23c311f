// The game session: one level loop and one frame loop that carry the title
// with its menus, the story pictures, the level intro, play, the pause
// menu, deaths and restarts, the quit question, game over and continue,
// the level-complete sequence and the ending. The title is level 0: the
// first map scrolls behind the logo and there is no figure.
#pragma once

constexpr int WORKFLOW_HISCORES = -3;   // title: the hiscore table is open
constexpr int WORKFLOW_OPTIONS = -4;    // title: the options menu is open
constexpr int LAST_LEVEL = 10;          // the game ends when it is completed
constexpr unsigned POLL_MS = 100;       // ms between two polls of a blocking screen

extern int workflow;   // title: 0 prompt, 1..5 menu item, -3/-4 overlay; level: pause menu item 1..3, 0 none
extern int paused;     // 0/1: the frame of play is frozen
extern int escape;     // 0/1: the player asked to leave the level
extern int hsRank;     // rank of the latest hiscore entry, -1 for none
extern int saved;      // 0..10: last completed level of the savegame, 0 for none
extern const char* scroller;  // the title's credits line; null for the message table's own
extern int scrollidx;  // index of the credits line's first shown character
extern int scrolldx;   // 0 to 15: half pixels the line has moved past that character
extern int scrollmax;  // characters of the credits line

// Resets for a new session: the world, the input flags and the menu state;
// cuts the block images and loads the effects; no map is left allocated.
void initStuff();
// Resets for a new game (score, lives, title prompt, credits line from its
// start) and remembers rank as the entry to highlight.
void newGame(int rank);
// 1 when the latest poll released start, jump or pause, else 0.
int actionTyped();
// Polls every POLL_MS until a poll releases no start, jump or pause, so the
// release that ended a screen is not seen again by the next one.
void discardTypedKeys(int level);
// The whole session from the title; returns when the player leaves (in
// test mode also when the test level is completed), music stopped.
void run(int test);
