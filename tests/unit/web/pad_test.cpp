// The browser's standard pad as the desktop game's joystick.
#include <SDL_joystick.h>
#include <gtest/gtest.h>

#include "pad.h"

// The desktop controls by default: button 0 jumps, 3 pauses, 7 starts, 6 selects.
TEST(WebPad, ButtonsAsTheDesktopNumbersThem) {
    // Indexed by the browser's button: 8 gives 6 and 9 gives 7, so those two select and start. -1
    // means no joystick button; 12 to 15 are the cross, which is reported as the hat.
    const int want[WEB_PAD_BUTTONS] = {0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 9, 10, -1, -1, -1, -1, 8};
    for (int i = 0; i < WEB_PAD_BUTTONS; i++) EXPECT_EQ(webPadButton(i), want[i]) << i;
    for (int i : {-1, WEB_PAD_BUTTONS, 100}) EXPECT_EQ(webPadButton(i), -1) << i;
    for (int i = 0; i < WEB_PAD_BUTTONS; i++) EXPECT_LT(webPadButton(i), WEB_JOY_BUTTONS);
}

TEST(WebPad, TheCrossIsTheHat) {
    struct Case {
        int up, down, left, right, hat;
    };
    // Opposite directions cancel: up, down and left together leave only left.
    const Case cases[] = {
        {0, 0, 0, 0, SDL_HAT_CENTERED}, {1, 0, 0, 0, SDL_HAT_UP},       {0, 1, 0, 0, SDL_HAT_DOWN},
        {0, 0, 1, 0, SDL_HAT_LEFT},     {0, 0, 0, 1, SDL_HAT_RIGHT},    {1, 0, 0, 1, SDL_HAT_RIGHTUP},
        {0, 1, 1, 0, SDL_HAT_LEFTDOWN}, {1, 1, 0, 0, SDL_HAT_CENTERED}, {1, 1, 1, 0, SDL_HAT_LEFT},
        {0, 0, 1, 1, SDL_HAT_CENTERED},
    };
    for (const Case& c : cases) EXPECT_EQ(webPadHat(c.up, c.down, c.left, c.right), c.hat) << c.up << c.down << c.left << c.right;
}

// The game counts a stick as pushed beyond 31000 either way.
TEST(WebPad, AxesSpanSdlsRangeAndClamp) {
    struct Case {
        double value;
        int16_t axis;
    };
    // The two sides scale differently, since int16_t reaches one further below zero: 0.5 * 32767
    // is cut to 16383, while -0.5 * 32768 is exactly -16384. NaN needs its own answer, as
    // converting it to an integer is undefined.
    const Case cases[] = {{0.0, 0}, {1.0, 32767}, {-1.0, -32768}, {2.5, 32767}, {-7.0, -32768}, {0.5, 16383}, {-0.5, -16384}, {__builtin_nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(webPadAxis(c.value), c.axis) << c.value;
    // 0.95 gives about 31128, just past the limit.
    EXPECT_GT(webPadAxis(0.95), 31000);
    EXPECT_LT(webPadAxis(-0.95), -31000);
    EXPECT_GE(webPadAxis(0.94), 30000);
}
