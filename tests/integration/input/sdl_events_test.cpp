// The default event source: events pushed into SDL's own queue (dummy
// video driver) reach the logical keys in order with their payload, and
// the default joystick look works without a joystick.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "fakeclock.h"
#include "input/input.h"
#include "unit/input/events.h"

namespace {

struct SdlQueue : testing::Test {
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, 0), nullptr) << SDL_GetError();
        fakeclock::install();
        resetDefaultControls();
        lastKey = lastKeyTyped = lastKeySym = lastJButton = 0;
        done = 0;
        joystick = nullptr;
    }
    void TearDown() override { SDL_Quit(); }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 0); }
};

TEST_F(SdlQueue, PushedEventsReachTheLogicalKeys) {
    ASSERT_EQ(pollEvent, &SDL_PollEvent);
    push(keyDown(SDLK_LEFT));
    push(hat(SDL_HAT_UP));
    push(buttonDown(DEFAULT_JUMP_BUTTON));
    checkInput();
    EXPECT_EQ(lastKey, HELD_LEFT | HELD_UP | HELD_JUMP);
    EXPECT_EQ(lastKeySym, 0);
    EXPECT_EQ(lastJButton, DEFAULT_JUMP_BUTTON);

    push(axis(0, 32767));
    push(buttonUp(DEFAULT_START_BUTTON));
    push(keyUp(SDLK_UP));
    checkInput();
    EXPECT_EQ(lastKey, HELD_RIGHT | HELD_JUMP);
    EXPECT_EQ(lastKeyTyped, HELD_UP);
    EXPECT_EQ(lastJButton, -1);

    push(quitEvent());
    checkInput();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lastKeyTyped, 0);
}

TEST_F(SdlQueue, WaitKeyUpWithoutJoystickReturnsAtOnce) {
    push(keyDown(SDLK_RETURN));
    checkInput();
    waitKeyUp();
    EXPECT_EQ(fakeclock::delays, (std::vector<unsigned>{10}));
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(lastJButton, -1);
}

}  // namespace
