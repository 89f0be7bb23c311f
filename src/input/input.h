// Input polling: keyboard keys, joystick buttons, the hat and the two sticks
// become one small set of logical keys. lastKey holds the keys that are
// down; lastKeyTyped the one let go during the latest poll (typed means
// released). The control set says which physical key or button is which
// logical key; -1 leaves a control unassigned, and it then matches nothing.
#pragma once
#include <SDL.h>

#include "world/play.h"

// Logical keys beside the held bits of world/play.h.
constexpr int HELD_SELECT = 1;
constexpr int HELD_PAUSE = 4;

constexpr int AXIS_DEAD_ZONE = 31000;   // stick values -31000..31000 count as centred

constexpr int DEFAULT_JUMP_KEY = SDLK_LCTRL;
constexpr int DEFAULT_PAUSE_KEY = SDLK_ESCAPE;
constexpr int DEFAULT_START_KEY = SDLK_RETURN;
constexpr int DEFAULT_UP_KEY = SDLK_UP;
constexpr int DEFAULT_DOWN_KEY = SDLK_DOWN;
constexpr int DEFAULT_LEFT_KEY = SDLK_LEFT;
constexpr int DEFAULT_RIGHT_KEY = SDLK_RIGHT;
constexpr int DEFAULT_JUMP_BUTTON = 0;
constexpr int DEFAULT_PAUSE_BUTTON = 3;
constexpr int DEFAULT_START_BUTTON = 7;
constexpr int DEFAULT_SELECT_BUTTON = 6;
constexpr int DEFAULT_UP_BUTTON = SDL_HAT_UP;
constexpr int DEFAULT_DOWN_BUTTON = SDL_HAT_DOWN;
constexpr int DEFAULT_LEFT_BUTTON = SDL_HAT_LEFT;
constexpr int DEFAULT_RIGHT_BUTTON = SDL_HAT_RIGHT;
static_assert(DEFAULT_JUMP_KEY == 306 && DEFAULT_PAUSE_KEY == 27 && DEFAULT_START_KEY == 13);
static_assert(DEFAULT_UP_KEY == 273 && DEFAULT_DOWN_KEY == 274 && DEFAULT_LEFT_KEY == 276 &&
              DEFAULT_RIGHT_KEY == 275);
static_assert(DEFAULT_UP_BUTTON == 1 && DEFAULT_DOWN_BUTTON == 4 && DEFAULT_LEFT_BUTTON == 8 &&
              DEFAULT_RIGHT_BUTTON == 2);

extern int JUMP_KEY;        // SDL key symbol, -1 unassigned
extern int PAUSE_KEY;       // SDL key symbol, -1 unassigned
extern int START_KEY;       // SDL key symbol, -1 unassigned
extern int UP_KEY;          // SDL key symbol, -1 unassigned
extern int DOWN_KEY;        // SDL key symbol, -1 unassigned
extern int LEFT_KEY;        // SDL key symbol, -1 unassigned
extern int RIGHT_KEY;       // SDL key symbol, -1 unassigned
extern int JUMP_BUTTON;     // joystick button, -1 unassigned (the stick's up then jumps)
extern int PAUSE_BUTTON;    // joystick button, -1 unassigned
extern int START_BUTTON;    // joystick button, -1 unassigned
extern int SELECT_BUTTON;   // joystick button
extern int UP_BUTTON;       // mask of SDL hat bits
extern int DOWN_BUTTON;     // mask of SDL hat bits
extern int LEFT_BUTTON;     // mask of SDL hat bits
extern int RIGHT_BUTTON;    // mask of SDL hat bits

extern int done;                // 0/1: the window was closed; set by polling
extern SDL_Joystick* joystick;  // opened joystick 0, or null; start-up opens it

extern int lastKey;         // bit set of the logical keys held
extern int lastKeyTyped;    // the logical key released in the latest poll, 0 for none
extern int lastKeySym;      // SDL key symbol of the latest key press, 0 after a joystick button
extern int lastJButton;     // joystick button of the latest press, -1 after any key event

// The player's intentions for the coming frame, written by checkKey.
extern int left;            // 0/1: walk left
extern int right;           // 0/1: walk right
extern int jump;            // 0/1: jump
extern int crawl;           // 0/1: down is held
extern int space;           // 0/1: start is held

// The event source: SDL_PollEvent unless a test installs its own. Returns 1
// and fills the event while one is pending, else 0.
extern int (*pollEvent)(SDL_Event* event);
// Pumps the events and returns how many joystick buttons are down (0
// without a joystick); tests replace it to hold buttons.
extern int (*joyButtonsHeld)();

// Installs the default of every control.
void resetDefaultControls();
// Drains every pending event into the logical keys; a quit request sets done.
void checkInput();
// Polls, then sets the walking flags from the held keys. 1 when a released
// pause or start asks to pause a running level (level > 0) and allowPause
// is not 0; that release is then forgotten. Else 0.
int checkKey(int level, int allowPause);
// Waits, every 10 ms, until no joystick button is down, then forgets all
// input. Keys still held report their release later as usual.
void waitKeyUp();
