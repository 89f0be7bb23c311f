// Scripted events for the input tests: builders for the SDL events the
// game reacts to, a queue that the event seam drains, and a fixture that
// puts the input state, the session flags and the controls back to their
// start values with a fake clock and no joystick buttons held.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app/app.h"
#include "fakeclock.h"
#include "flow/session.h"
#include "input/input.h"

inline SDL_Event keyEvent(Uint8 type, int sym) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = (SDLKey)sym;
    return e;
}
inline SDL_Event keyDown(int sym) { return keyEvent(SDL_KEYDOWN, sym); }
inline SDL_Event keyUp(int sym) { return keyEvent(SDL_KEYUP, sym); }

inline SDL_Event buttonEvent(Uint8 type, int button) {
    SDL_Event e{};
    e.type = type;
    e.jbutton.type = type;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
inline SDL_Event buttonDown(int button) { return buttonEvent(SDL_JOYBUTTONDOWN, button); }
inline SDL_Event buttonUp(int button) { return buttonEvent(SDL_JOYBUTTONUP, button); }

inline SDL_Event hat(int value) {
    SDL_Event e{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.type = SDL_JOYHATMOTION;
    e.jhat.value = (Uint8)value;
    return e;
}

inline SDL_Event axis(int number, int value) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = (Uint8)number;
    e.jaxis.value = (Sint16)value;
    return e;
}

inline SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

namespace script {
inline std::deque<SDL_Event> queue;
inline std::deque<int> buttonsHeld;   // answers of joyButtonsHeld, 0 once used up

inline int poll(SDL_Event* event) {
    if (queue.empty()) return 0;
    *event = queue.front();
    queue.pop_front();
    return 1;
}
inline int held() {
    if (buttonsHeld.empty()) return 0;
    int n = buttonsHeld.front();
    buttonsHeld.pop_front();
    return n;
}
// Queues the events and runs one poll over them.
inline void pollWith(const std::vector<SDL_Event>& events) {
    queue.assign(events.begin(), events.end());
    checkInput();
}
}  // namespace script

struct InputTest : testing::Test {
    void SetUp() override {
        script::queue.clear();
        script::buttonsHeld.clear();
        pollEvent = script::poll;
        joyButtonsHeld = script::held;
        fakeclock::install();
        resetDefaultControls();
        lastKey = lastKeyTyped = lastKeySym = lastJButton = 0;
        left = right = jump = crawl = space = 0;
        done = escape = paused = workflow = 0;
        joystick = nullptr;
    }
    void TearDown() override { joystick = nullptr; }   // a test may have faked one
};
