// The keyboard and pad configuration runs, frame by frame as the options
// menu drives them: the grace countdown, refused answers, answers of the
// wrong kind, and the wait for held joystick buttons.
#include "input/config.h"

#include <gtest/gtest.h>

#include <vector>

#include "events.h"

namespace {

struct ConfigRun : InputTest {
    char fakePad = 0;   // stands for an open joystick; only the replaced seams would touch it
    void SetUp() override {
        InputTest::SetUp();
        cfgIndex = cfgStatus = cfgStep = cfgUsed = cfgCount = cfgChanged = 0;
    }
    void plugPad() { joystick = reinterpret_cast<SDL_Joystick*>(&fakePad); }
    // One frame of the options menu during a run: the poll, then the run.
    void frame(const std::vector<SDL_Event>& events = {}) {
        script::pollWith(events);
        configRunFrame();
    }
    void start(int index) {
        cfgIndex = index;
        startConfigRun();
        for (int i = 0; i < CFG_GRACE_FRAMES; i++) frame();
    }
};

TEST_F(ConfigRun, KeyboardRunTakesSevenKeysAfterTheGrace) {
    cfgIndex = CFG_KEYS;
    startConfigRun();
    EXPECT_EQ(cfgStatus, 1);
    EXPECT_EQ(cfgChanged, 1);
    for (int key : {START_KEY, LEFT_KEY, RIGHT_KEY, UP_KEY, DOWN_KEY, JUMP_KEY, PAUSE_KEY}) EXPECT_EQ(key, -1);
    // The press that chose the entry must not answer: the first ten frames wait.
    frame({keyDown(SDLK_a)});
    for (int i = 1; i < CFG_GRACE_FRAMES; i++) frame();
    EXPECT_EQ(cfgStep, 0);
    EXPECT_EQ(cfgCount, 0);
    frame();   // the press is still pending and now counts
    EXPECT_EQ(START_KEY, SDLK_a);
    const int answers[] = {SDLK_j, SDLK_l, SDLK_i, SDLK_k, SDLK_SPACE, SDLK_p};
    for (int sym : answers) frame({keyDown(sym), keyUp(sym)});
    EXPECT_EQ(cfgStatus, 0);
    EXPECT_EQ(cfgStep, CFG_KEY_STEPS);
    EXPECT_EQ(LEFT_KEY, SDLK_j);
    EXPECT_EQ(RIGHT_KEY, SDLK_l);
    EXPECT_EQ(UP_KEY, SDLK_i);
    EXPECT_EQ(DOWN_KEY, SDLK_k);
    EXPECT_EQ(JUMP_KEY, SDLK_SPACE);
    EXPECT_EQ(PAUSE_KEY, SDLK_p);
    frame({keyDown(SDLK_q)});   // the run is over: nothing more is taken
    EXPECT_EQ(PAUSE_KEY, SDLK_p);
    EXPECT_EQ(cfgStep, CFG_KEY_STEPS);
}

TEST_F(ConfigRun, KeyAlreadyChosenInTheRunIsRefused) {
    start(CFG_KEYS);
    frame({keyDown(SDLK_RETURN)});
    frame({keyDown(SDLK_RETURN)});
    EXPECT_EQ(cfgUsed, 1);
    EXPECT_EQ(cfgStep, 1);
    EXPECT_EQ(LEFT_KEY, -1);
    EXPECT_EQ(lastKeySym, 0);   // consumed: the next frame does not offer it again
    // A joystick button in a keyboard run is consumed and changes nothing.
    frame({buttonDown(2)});
    EXPECT_EQ(cfgUsed, 1);
    EXPECT_EQ(cfgStep, 1);
    EXPECT_EQ(lastJButton, -1);
    frame({keyDown(SDLK_LEFT)});
    EXPECT_EQ(cfgUsed, 0);
    EXPECT_EQ(LEFT_KEY, SDLK_LEFT);
}

TEST_F(ConfigRun, OldKeysAreFreeForAnyStep) {
    start(CFG_KEYS);
    frame({keyDown(DEFAULT_LEFT_KEY)});
    frame({keyDown(DEFAULT_START_KEY)});
    EXPECT_EQ(START_KEY, DEFAULT_LEFT_KEY);
    EXPECT_EQ(LEFT_KEY, DEFAULT_START_KEY);
    EXPECT_EQ(cfgUsed, 0);
}

TEST_F(ConfigRun, PadRunWithoutJoystickDoesNotStart) {
    start(CFG_PAD);
    EXPECT_EQ(cfgStatus, 0);
    EXPECT_EQ(cfgChanged, 0);
    EXPECT_EQ(START_BUTTON, DEFAULT_START_BUTTON);
    frame({buttonDown(1)});
    EXPECT_EQ(START_BUTTON, DEFAULT_START_BUTTON);
}

TEST_F(ConfigRun, PadRunTakesThreeButtons) {
    plugPad();
    start(CFG_PAD);
    EXPECT_EQ(cfgStatus, 1);
    EXPECT_EQ(JUMP_BUTTON, -1);
    EXPECT_EQ(UP_BUTTON, DEFAULT_UP_BUTTON);   // hat directions are not part of it
    frame({buttonDown(2), buttonUp(2)});
    frame({buttonDown(2)});
    EXPECT_EQ(cfgUsed, 1);
    EXPECT_EQ(JUMP_BUTTON, -1);
    // A key in a pad run is consumed, assigns nothing and clears the refusal.
    frame({keyDown(SDLK_x)});
    EXPECT_EQ(cfgUsed, 0);
    EXPECT_EQ(cfgStep, 1);
    frame({buttonDown(5)});
    frame({buttonDown(DEFAULT_START_BUTTON)});
    EXPECT_EQ(cfgStatus, 0);
    EXPECT_EQ(START_BUTTON, 2);
    EXPECT_EQ(JUMP_BUTTON, 5);
    EXPECT_EQ(PAUSE_BUTTON, DEFAULT_START_BUTTON);
}

TEST_F(ConfigRun, HeldButtonBlocksTheAnswerUntilReleasedAndCountsOnce) {
    plugPad();
    start(CFG_PAD);
    fakeclock::delays.clear();
    script::buttonsHeld = {1, 1, 1, 0};
    frame({buttonDown(4)});
    EXPECT_TRUE(script::buttonsHeld.empty());
    EXPECT_EQ(fakeclock::delays, (std::vector<unsigned>{10, 10, 10, 10}));
    EXPECT_EQ(START_BUTTON, 4);
    frame();
    frame();
    EXPECT_EQ(cfgStep, 1);
    EXPECT_EQ(JUMP_BUTTON, -1);
}

TEST_F(ConfigRun, ButtonWithoutSlotOnlyWaitsAndClears) {
    script::pollWith({buttonDown(DEFAULT_JUMP_BUTTON)});
    cfgUsed = 1;
    configButton(nullptr);
    EXPECT_EQ(cfgUsed, 0);
    EXPECT_EQ(cfgStep, 0);
    EXPECT_EQ(lastJButton, -1);
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(JUMP_BUTTON, DEFAULT_JUMP_BUTTON);
}

}  // namespace
