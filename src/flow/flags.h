// The session's flags and the key polling that the session, the menus,
// the story and the hiscore entry share. The layers below never read the
// flags; the session hands the view what it needs as an Overlay and applies
// what the input polling asks for itself.
#pragma once
#include "view/frame.h"

constexpr int WORKFLOW_HISCORES = -3;   // title: the hiscore table is open
constexpr int WORKFLOW_OPTIONS = -4;    // title: the options menu is open
constexpr int PAUSE_SUICIDE = 1;        // level: the pause menu's items
constexpr int PAUSE_GO_ON = 2;
constexpr int PAUSE_EXIT = 3;
constexpr int PAUSE_ITEMS = 3;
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

// The session's flags as the frame shows them.
Overlay sessionOverlay();
// 1 when the latest poll released start, jump or pause, else 0.
int actionTyped();
// Polls the keys for the session: a closed window sets escape, and a typed
// pause in a running level (level > 0) opens the pause menu when allowPause
// is not 0 and the game is not paused yet.
void pollKeys(int level, int allowPause);
// Polls every POLL_MS until a poll releases no start, jump or pause, so the
// release that ended a screen is not seen again by the next one.
void discardTypedKeys(int level);
