// Settings files whose controls are partial, shared or out of range, and
// the control set each must give: a player's own file must never leave a
// control without a key of its own. D stands for the control's default.
// The reader's unit test checks the sets; the session test plays with them.
#pragma once
#include <array>
#include <ostream>

#include "input/input.h"

namespace controlfiles {

constexpr int D = -2;   // the control's default

struct ControlFile {
    const char* name;
    const char* text;
    std::array<int, 7> keys;      // jump, pause, start, up, down, left, right
    std::array<int, 7> buttons;   // the same order; up to right are hat directions
};

constexpr std::array<int, 7> ALL_D = {D, D, D, D, D, D, D};

inline const ControlFile controlFiles[] = {
    {"only jump and pause, at their defaults", "k_jump=306\nk_pause=27\n", ALL_D, ALL_D},
    {"every key q", "k_jump=q\nk_pause=q\nk_start=q\nk_up=q\nk_down=q\nk_left=q\nk_right=q\n", ALL_D, ALL_D},
    {"two keys moved, the rest missing", "k_jump=a\nk_left=b\n", {'a', D, D, D, D, 'b', D}, ALL_D},
    {"jump on up's default key", "k_jump=273\n", ALL_D, ALL_D},
    {"jump and up swapped", "k_jump=273\nk_up=306\n", {273, D, D, 306, D, D, D}, ALL_D},
    {"jump on up's key, up on down's", "k_jump=273\nk_up=274\n", ALL_D, ALL_D},
    {"left and right share a letter", "k_left=x\nk_right=x\nk_jump=y\n", {'y', D, D, D, D, D, D}, ALL_D},
    {"keys no keyboard has", "k_jump=0\nk_pause=323\nk_start=-5\nk_up=99999999999\nk_down=322\n",
     {D, D, D, D, 322, D, D}, ALL_D},
    {"jump on pause's button", "j_jump=3\n", ALL_D, ALL_D},
    {"jump and pause buttons swapped", "j_jump=3\nj_pause=0\n", ALL_D, {3, 0, D, D, D, D, D}},
    {"a button beyond a byte", "j_start=256\nj_pause=255\n", ALL_D, {D, 255, D, D, D, D, D}},
    {"hat directions that are no single direction", "j_up=3\nj_down=0\nj_left=16\n", ALL_D, ALL_D},
    {"hat up and down swapped, left on right's", "j_up=4\nj_down=1\nj_left=2\n", ALL_D, {D, D, D, 4, 1, D, D}},
    {"a button equal to a hat direction", "j_jump=1\n", ALL_D, {1, D, D, D, D, D, D}},
};

inline void PrintTo(const ControlFile& c, std::ostream* os) { *os << c.name; }

inline int* const keyControls[7] = {&JUMP_KEY, &PAUSE_KEY, &START_KEY, &UP_KEY, &DOWN_KEY, &LEFT_KEY, &RIGHT_KEY};
inline int* const buttonControls[7] = {&JUMP_BUTTON, &PAUSE_BUTTON, &START_BUTTON, &UP_BUTTON,
                                      &DOWN_BUTTON, &LEFT_BUTTON, &RIGHT_BUTTON};
inline constexpr int defaultKeys[7] = {DEFAULT_JUMP_KEY, DEFAULT_PAUSE_KEY, DEFAULT_START_KEY, DEFAULT_UP_KEY,
                                       DEFAULT_DOWN_KEY, DEFAULT_LEFT_KEY, DEFAULT_RIGHT_KEY};
inline constexpr int defaultButtons[7] = {DEFAULT_JUMP_BUTTON, DEFAULT_PAUSE_BUTTON, DEFAULT_START_BUTTON,
                                          DEFAULT_UP_BUTTON, DEFAULT_DOWN_BUTTON, DEFAULT_LEFT_BUTTON,
                                          DEFAULT_RIGHT_BUTTON};

}  // namespace controlfiles
