// Reassigning the controls from the options menu: a run asks for the
// controls of one set in turn, takes the next key or button pressed and
// refuses one already given to an earlier control of the same run. Every
// control of the run is unassigned when it starts, so exactly the answers
// of this run are refused.
#pragma once

constexpr int CFG_KEYS = 0;            // cfgIndex of the keyboard run
constexpr int CFG_PAD = 1;             // cfgIndex of the joystick run
constexpr int CFG_KEY_STEPS = 7;       // start, left, right, up, down, jump, pause
constexpr int CFG_PAD_STEPS = 3;       // start, jump, pause
constexpr int CFG_GRACE_FRAMES = 10;   // frames before the first answer counts

extern int cfgIndex;     // options row; CFG_KEYS or CFG_PAD while a run is on
extern int cfgStatus;    // 0/1: a run is in progress
extern int cfgStep;      // position in the run, from 0
extern int cfgUsed;      // 0/1: the last answer was already given in this run
extern int cfgCount;     // frames still to wait before answers count
extern int cfgChanged;   // 0/1: the options changed since the menu was opened

// Starts the run that cfgIndex names, once the joystick buttons are up.
// A pad run without a joystick does not start: cfgStatus stays 0.
void startConfigRun();
// One frame of a run, after the poll: the grace countdown, then an answer
// if a key or button was pressed. Does nothing when no run is on.
void configRunFrame();
// Offers the latest key press for the control at slot; a joystick answer
// assigns nothing. Waits for the buttons to come up and clears the input.
void configKey(int* slot);
// Offers the latest joystick button press for the control at slot (null:
// only the wait and the clearing); a key answer assigns nothing.
void configButton(int* slot);
