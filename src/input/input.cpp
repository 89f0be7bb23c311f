// Input polling into the logical keys. Up and down exclude each other, and
// so do left and right: pressing one lets go of the other. A release
// reports its logical key even when that key was not held, and when one
// poll sees several releases the last one wins.
#include "input/input.h"

#include "sys/clock.h"

int JUMP_KEY = DEFAULT_JUMP_KEY;
int PAUSE_KEY = DEFAULT_PAUSE_KEY;
int START_KEY = DEFAULT_START_KEY;
int UP_KEY = DEFAULT_UP_KEY;
int DOWN_KEY = DEFAULT_DOWN_KEY;
int LEFT_KEY = DEFAULT_LEFT_KEY;
int RIGHT_KEY = DEFAULT_RIGHT_KEY;
int JUMP_BUTTON = DEFAULT_JUMP_BUTTON;
int PAUSE_BUTTON = DEFAULT_PAUSE_BUTTON;
int START_BUTTON = DEFAULT_START_BUTTON;
int SELECT_BUTTON = DEFAULT_SELECT_BUTTON;
int UP_BUTTON = DEFAULT_UP_BUTTON;
int DOWN_BUTTON = DEFAULT_DOWN_BUTTON;
int LEFT_BUTTON = DEFAULT_LEFT_BUTTON;
int RIGHT_BUTTON = DEFAULT_RIGHT_BUTTON;

int done = 0;
SDL_Joystick* joystick = nullptr;

int lastKey = 0;
int lastKeyTyped = 0;
int lastKeySym = 0;
int lastJButton = 0;

int left = 0;
int right = 0;
int jump = 0;
int crawl = 0;
int space = 0;

static constexpr unsigned WAIT_MS = 10;       // ms between two looks at the joystick buttons

static int sdlButtonsHeld() {
    SDL_PumpEvents();
    int n = joystick ? SDL_JoystickNumButtons(joystick) : 0;
    int held = 0;
    for (int i = 0; i < n; i++) held += SDL_JoystickGetButton(joystick, i);
    return held;
}

int (*pollEvent)(SDL_Event* event) = SDL_PollEvent;
int (*joyButtonsHeld)() = sdlButtonsHeld;

void resetDefaultControls() {
    JUMP_KEY = DEFAULT_JUMP_KEY;
    PAUSE_KEY = DEFAULT_PAUSE_KEY;
    START_KEY = DEFAULT_START_KEY;
    UP_KEY = DEFAULT_UP_KEY;
    DOWN_KEY = DEFAULT_DOWN_KEY;
    LEFT_KEY = DEFAULT_LEFT_KEY;
    RIGHT_KEY = DEFAULT_RIGHT_KEY;
    JUMP_BUTTON = DEFAULT_JUMP_BUTTON;
    PAUSE_BUTTON = DEFAULT_PAUSE_BUTTON;
    START_BUTTON = DEFAULT_START_BUTTON;
    SELECT_BUTTON = DEFAULT_SELECT_BUTTON;
    UP_BUTTON = DEFAULT_UP_BUTTON;
    DOWN_BUTTON = DEFAULT_DOWN_BUTTON;
    LEFT_BUTTON = DEFAULT_LEFT_BUTTON;
    RIGHT_BUTTON = DEFAULT_RIGHT_BUTTON;
}

// What each stick axis (0 and 1) and the hat pressed and still hold, so
// that a stick coming back into the dead zone or a centred hat lets go of
// those only, never of a direction another of them or a key took over.
static constexpr int HAT_CLAIM = 2;
static int claims[3];

static void dropClaims(int keys) {
    for (int& c : claims) c &= ~keys;
}

// Holds key and lets go of its opposite (0 for none).
static void press(int key, int opposite) {
    lastKey = (lastKey & ~opposite) | key;
    dropClaims(key | opposite);
}

static void release(int key) {
    lastKey &= ~key;
    lastKeyTyped = key;
    dropClaims(key);
}

// A centred hat or stick lets go of the first of the pair that is held.
static void releaseHeld(int first, int second) {
    if (lastKey & first)
        release(first);
    else if (lastKey & second)
        release(second);
}

// A control and the logical key it stands for, with the key a press lets
// go of (0 for none). A table is searched in order; the first match wins.
struct Binding {
    const int* control;  // the configured key symbol or joystick button
    int key;             // logical key
    int opposite;        // logical key a press lets go of
};

static constexpr Binding DIRECTION_KEYS[] = {
    {&UP_KEY, HELD_UP, HELD_DOWN},
    {&DOWN_KEY, HELD_DOWN, HELD_UP},
    {&RIGHT_KEY, HELD_RIGHT, HELD_LEFT},
    {&LEFT_KEY, HELD_LEFT, HELD_RIGHT},
};
static constexpr Binding ACTION_KEYS[] = {
    {&JUMP_KEY, HELD_JUMP, 0},
    {&PAUSE_KEY, HELD_PAUSE, 0},
    {&START_KEY, HELD_START, 0},
};
// A release looks for select before start, a press the other way round.
static constexpr Binding BUTTON_PRESSES[] = {
    {&JUMP_BUTTON, HELD_JUMP, 0},
    {&PAUSE_BUTTON, HELD_PAUSE, 0},
    {&START_BUTTON, HELD_START, 0},
    {&SELECT_BUTTON, HELD_SELECT, 0},
};
static constexpr Binding BUTTON_RELEASES[] = {
    {&JUMP_BUTTON, HELD_JUMP, 0},
    {&PAUSE_BUTTON, HELD_PAUSE, 0},
    {&SELECT_BUTTON, HELD_SELECT, 0},
    {&START_BUTTON, HELD_START, 0},
};
static constexpr int SELECT_LETTER = SDLK_s;   // select on the keyboard, while no control is set to it

template <size_t N>
static const Binding* match(const Binding (&table)[N], int code) {
    for (const Binding& b : table)
        if (*b.control == code) return &b;
    return nullptr;
}

static void keyDown(int sym) {
    lastKeySym = sym;
    lastJButton = -1;
    if (const Binding* b = match(DIRECTION_KEYS, sym)) press(b->key, b->opposite);
    // One key may be a direction and an action at once (up as jump).
    if (const Binding* b = match(ACTION_KEYS, sym)) press(b->key, b->opposite);
}

// The select letter means something only while no control is set to it: a
// player who moves down with s must see down, not select.
static void keyUp(int sym) {
    lastJButton = -1;
    const Binding* direction = match(DIRECTION_KEYS, sym);
    const Binding* action = match(ACTION_KEYS, sym);
    if (!direction && !action && sym == SELECT_LETTER) release(HELD_SELECT);
    if (direction) release(direction->key);
    if (action) release(action->key);
}

static void buttonDown(int button) {
    lastKeySym = 0;
    lastJButton = button;
    if (const Binding* b = match(BUTTON_PRESSES, button)) press(b->key, b->opposite);
}

static void buttonUp(int button) {
    lastKeySym = 0;
    if (const Binding* b = match(BUTTON_RELEASES, button)) release(b->key);
}

// Presses key for one claim slot (an axis or the hat), which then holds it.
static void pushFrom(int slot, int key, int opposite) {
    press(key, opposite);
    claims[slot] |= key;
}

// Lets go of what the slot still holds, a direction of each pair at most.
static void centre(int slot) {
    int mine = claims[slot];
    releaseHeld(HELD_DOWN & mine, HELD_UP & mine);
    releaseHeld(HELD_RIGHT & mine, HELD_LEFT & mine);
    if ((mine & HELD_JUMP) && (lastKey & HELD_JUMP)) release(HELD_JUMP);
    claims[slot] = 0;
}

// Only the centre lets go: a hat moving from one diagonal to a neighbour
// keeps what it held.
static void hatMotion(int hat) {
    if (hat & UP_BUTTON)
        pushFrom(HAT_CLAIM, HELD_UP, HELD_DOWN);
    else if (hat & DOWN_BUTTON)
        pushFrom(HAT_CLAIM, HELD_DOWN, HELD_UP);
    if (hat & LEFT_BUTTON)
        pushFrom(HAT_CLAIM, HELD_LEFT, HELD_RIGHT);
    else if (hat & RIGHT_BUTTON)
        pushFrom(HAT_CLAIM, HELD_RIGHT, HELD_LEFT);
    else if (hat == 0)
        centre(HAT_CLAIM);
}

// Without a jump button, pushing the stick up jumps.
static void axisMotion(int axis, int value) {
    int pushedLow = value < -AXIS_DEAD_ZONE;
    int pushedHigh = value > AXIS_DEAD_ZONE;
    if (axis == 1) {
        if (pushedLow) {
            pushFrom(1, HELD_UP, HELD_DOWN);
            if (JUMP_BUTTON == -1) pushFrom(1, HELD_JUMP, 0);
        } else if (pushedHigh) {
            pushFrom(1, HELD_DOWN, HELD_UP);
        } else {
            centre(1);
        }
    } else if (axis == 0) {
        if (pushedHigh)
            pushFrom(0, HELD_RIGHT, HELD_LEFT);
        else if (pushedLow)
            pushFrom(0, HELD_LEFT, HELD_RIGHT);
        else
            centre(0);
    }
}

static void dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: keyDown(event.key.keysym.sym); break;
    case SDL_KEYUP: keyUp(event.key.keysym.sym); break;
    case SDL_JOYBUTTONDOWN: buttonDown(event.jbutton.button); break;
    case SDL_JOYBUTTONUP: buttonUp(event.jbutton.button); break;
    case SDL_JOYHATMOTION: hatMotion(event.jhat.value); break;
    case SDL_JOYAXISMOTION: axisMotion(event.jaxis.axis, event.jaxis.value); break;
    case SDL_QUIT: done = 1; break;
    default: break;
    }
}

void checkInput() {
    lastKeyTyped = 0;
    SDL_Event event;
    while (pollEvent(&event)) dispatch(event);
}

int checkKey(int level, int allowPause) {
    checkInput();
    heldKeysToFlags(lastKey, &left, &right, &jump, &crawl, &space);
    int pauseTyped = lastKeyTyped == HELD_PAUSE || lastKeyTyped == HELD_START;
    if (!allowPause || level <= 0 || !pauseTyped) return 0;
    lastKeyTyped = 0;   // the release that paused is not seen again by the pause menu
    return 1;
}

void waitKeyUp() {
    do clockDelay(WAIT_MS);
    while (joyButtonsHeld());
    lastJButton = -1;
    lastKeySym = 0;
    lastKeyTyped = 0;
    lastKey = 0;
    dropClaims(~0);
}
