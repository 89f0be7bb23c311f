// The default event source: events pushed into SDL's own queue (dummy
// video driver) reach the logical keys in order with their payload, and
// the default joystick look works without a joystick.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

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

// A worn stick sends small values around the centre all the time; they
// must not let go of what the D-pad or the keys hold. A hat coming back to
// its centre lets go only of what the hat pressed, likewise.
TEST_F(SdlQueue, StickAndHatReleaseOnlyWhatTheyPressed) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> before;
        std::vector<SDL_Event> drift;
        int held, typed;
    };
    const Case cases[] = {
        {"right key, horizontal drift", {keyDown(SDLK_RIGHT)}, {axis(0, 1200), axis(0, -900)}, HELD_RIGHT, 0},
        {"down key, vertical drift", {keyDown(SDLK_DOWN)}, {axis(1, 300)}, HELD_DOWN, 0},
        {"hat right and down, both axes at rest", {hat(SDL_HAT_RIGHTDOWN)}, {axis(0, 0), axis(1, 0)},
         HELD_RIGHT | HELD_DOWN, 0},
        {"stick right, the other axis drifts", {axis(0, 32767)}, {axis(1, 500)}, HELD_RIGHT, 0},
        {"stick right then centred lets go of right", {axis(0, 32767)}, {axis(0, 100)}, 0, HELD_RIGHT},
        {"stick down then centred with the down key held before", {keyDown(SDLK_DOWN), axis(1, 32767)},
         {axis(1, 0)}, 0, HELD_DOWN},
        {"stick up takes over the down key; centred lets go of up only", {keyDown(SDLK_DOWN), axis(1, -32768)},
         {axis(1, 0)}, 0, HELD_UP},
        {"left key, hat tapped up and centred", {keyDown(SDLK_LEFT), hat(SDL_HAT_UP)}, {hat(SDL_HAT_CENTERED)},
         HELD_LEFT, HELD_UP},
        {"hat down takes over the up key; centred lets go of down only", {keyDown(SDLK_UP), hat(SDL_HAT_DOWN)},
         {hat(SDL_HAT_CENTERED)}, 0, HELD_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lastKey = 0;
        for (const SDL_Event& e : c.before) push(e);
        checkInput();
        for (const SDL_Event& e : c.drift) push(e);
        checkInput();
        EXPECT_EQ(lastKey, c.held);
        EXPECT_EQ(lastKeyTyped, c.typed);
        push(axis(0, 0));   // the next case starts with the stick at rest
        push(axis(1, 0));
        checkInput();
    }
}

TEST_F(SdlQueue, JumpKeyOutlivesADriftingStickThatJumps) {
    JUMP_BUTTON = -1;   // the stick's up jumps
    push(keyDown(DEFAULT_JUMP_KEY));
    push(axis(1, 200));
    checkInput();
    EXPECT_EQ(lastKey, HELD_JUMP);
    push(axis(1, -32768));
    push(axis(1, 0));
    checkInput();
    EXPECT_EQ(lastKey, 0) << "the stick took the jump over and let go of it";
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
