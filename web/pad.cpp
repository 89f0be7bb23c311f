/*
 * Stateless conversions from one browser pad reading to one joystick value: buttons by table
 * lookup, the cross by flags, sticks by scaling.
 */
#include "pad.h"

#include <SDL_joystick.h>

namespace {

constexpr int BUTTONS[WEB_PAD_BUTTONS] = {0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 9, 10, -1, -1, -1, -1, 8};

}   // namespace

int webPadButton(int standard) { return standard >= 0 && standard < WEB_PAD_BUTTONS ? BUTTONS[standard] : -1; }

int webPadHat(int up, int down, int left, int right) {
    int hat = SDL_HAT_CENTERED;
    if (up != down) hat |= up ? SDL_HAT_UP : SDL_HAT_DOWN;
    if (left != right) hat |= left ? SDL_HAT_LEFT : SDL_HAT_RIGHT;
    return hat;
}

int16_t webPadAxis(double value) {
    if (value != value) return 0;   // a pad that reports no number pushes nowhere
    if (value <= -1.0) return -32768;
    if (value >= 1.0) return 32767;
    // int16_t reaches one further below zero than above, hence two factors: -0.5 gives -16384, 0.5
    // gives 16383.
    return (int16_t)(value < 0 ? value * 32768.0 : value * 32767.0);
}
