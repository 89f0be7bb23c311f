// A pad of the browser's Gamepad interface (the "standard" layout: face
// buttons 0-3, shoulders 4-5, triggers 6-7, back 8, start 9, stick clicks
// 10-11, the cross 12-15, home 16) as the joystick the desktop game sees
// for such a pad: buttons numbered as Linux numbers them (A 0, B 1, X 2,
// Y 3, shoulders 4-5, back 6, start 7, home 8, stick clicks 9-10), the
// cross as the hat, the sticks as axes 0-3.
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WEB_PAD_BUTTONS 17   // buttons of the standard layout
#define WEB_PAD_AXES 4       // axes of the standard layout
#define WEB_JOY_BUTTONS 11   // buttons of the joystick the game sees

// The joystick button of a standard button, or -1 for one that has none
// (the triggers, the cross, anything out of range).
int webPadButton(int standard);
// The SDL hat bits of the cross, from the pressed flags of buttons 12-15
// (up, down, left, right); opposite directions held together cancel.
int webPadHat(int up, int down, int left, int right);
// An axis of the page (-1.0 to 1.0, anything else clamped) as SDL's value.
int16_t webPadAxis(double value);   // NaN is the centre, 0

#ifdef __cplusplus
}
#endif
