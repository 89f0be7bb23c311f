// The page's physical keys as the desktop game's key symbols.
#include <SDL_keysym.h>
#include <gtest/gtest.h>

#include "keys.h"

TEST(WebKeys, DefaultControlsAndTheirNeighbours) {
    struct Case {
        const char* code;
        int sym;
    };
    const Case cases[] = {
        {"ControlLeft", SDLK_LCTRL}, {"Escape", SDLK_ESCAPE},   {"Enter", SDLK_RETURN},   {"ArrowUp", SDLK_UP},
        {"ArrowDown", SDLK_DOWN},    {"ArrowLeft", SDLK_LEFT},  {"ArrowRight", SDLK_RIGHT}, {"KeyS", SDLK_s},
        {"ControlRight", SDLK_RCTRL}, {"NumpadEnter", SDLK_KP_ENTER}, {"Space", SDLK_SPACE}, {"ShiftRight", SDLK_RSHIFT},
    };
    for (const Case& c : cases) EXPECT_EQ(webKeySym(c.code), c.sym) << c.code;
}

// Letters, digits, the keypad and the function keys come by rule: both
// ends of each range, and the names just outside them.
TEST(WebKeys, RangesEndWhereTheirNamesEnd) {
    struct Case {
        const char* code;
        int sym;
    };
    const Case cases[] = {
        {"KeyA", SDLK_a},       {"KeyZ", SDLK_z},         {"Digit0", SDLK_0},  {"Digit9", SDLK_9},
        {"Numpad0", SDLK_KP0},  {"Numpad9", SDLK_KP9},    {"F1", SDLK_F1},     {"F10", SDLK_F10},
        {"F15", SDLK_F15},      {"F16", SDLK_UNKNOWN},    {"F0", SDLK_UNKNOWN}, {"F1x", SDLK_UNKNOWN},
        {"Key", SDLK_UNKNOWN},  {"KeyAA", SDLK_UNKNOWN},  {"Keya", SDLK_UNKNOWN}, {"Digit", SDLK_UNKNOWN},
        {"NumpadA", SDLK_UNKNOWN}, {"F", SDLK_UNKNOWN},
    };
    for (const Case& c : cases) EXPECT_EQ(webKeySym(c.code), c.sym) << c.code;
}

TEST(WebKeys, UnknownKeysAreNothing) {
    for (const char* code : {"", "Fn", "IntlBackslash", "arrowup", "Unidentified"}) EXPECT_EQ(webKeySym(code), SDLK_UNKNOWN) << code;
    EXPECT_EQ(webKeySym(nullptr), SDLK_UNKNOWN);
}
