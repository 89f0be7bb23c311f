// The two configuration runs and the answers they take. A run ends when
// its last control is answered; an abandoned run leaves the unanswered
// controls at -1.
#include "input/config.h"

#include <array>
#include <span>

#include "input/input.h"

int cfgIndex = 0;
int cfgStatus = 0;
int cfgStep = 0;
int cfgUsed = 0;
int cfgCount = 0;
int cfgChanged = 0;

static const std::array<int*, CFG_KEY_STEPS> keyRun = {&START_KEY, &LEFT_KEY,  &RIGHT_KEY, &UP_KEY,
                                                       &DOWN_KEY,  &JUMP_KEY, &PAUSE_KEY};
static const std::array<int*, CFG_PAD_STEPS> padRun = {&START_BUTTON, &JUMP_BUTTON, &PAUSE_BUTTON};

// The controls that the run named by cfgIndex asks for, in order.
static std::span<int* const> currentRun() {
    if (cfgIndex == CFG_KEYS) return keyRun;
    return padRun;
}

void startConfigRun() {
    waitKeyUp();
    if (cfgIndex == CFG_KEYS || joystick) {
        for (int* control : currentRun()) *control = -1;
        cfgStatus = 1;
        cfgUsed = 0;
        cfgChanged = 1;
    }
    cfgStep = 0;
    cfgCount = CFG_GRACE_FRAMES;
}

void configRunFrame() {
    if (!cfgStatus) return;
    if (cfgCount) {
        cfgCount--;
        return;
    }
    if (lastJButton == -1 && lastKeySym == 0) return;
    int* slot = currentRun()[cfgStep];
    if (cfgIndex == CFG_KEYS)
        configKey(slot);
    else
        configButton(slot);
}

// Stores value in slot unless a control of the run already holds it.
static void answer(int* slot, int value, std::span<int* const> run) {
    for (int* control : run) {
        if (*control == value) {
            cfgUsed = 1;
            return;
        }
    }
    *slot = value;
    cfgUsed = 0;
    if (++cfgStep >= (int)run.size()) cfgStatus = 0;
}

void configKey(int* slot) {
    if (lastKeySym > 0) answer(slot, lastKeySym, keyRun);
    waitKeyUp();
}

void configButton(int* slot) {
    cfgUsed = 0;
    if (slot && lastJButton != -1) answer(slot, lastJButton, padRun);
    waitKeyUp();
}
