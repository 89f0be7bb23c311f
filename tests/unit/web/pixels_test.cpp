// 5-6-5 pixels widened to the canvas's RGBA.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pixels.h"

static std::vector<uint8_t> rgbaOf(uint16_t p) {
    std::vector<uint8_t> out(4);
    webPixelsToRgba(&p, 2, 1, 1, out.data());
    return out;
}

TEST(WebPixels, ChannelsWidenToTheFullRange) {
    struct Case {
        uint16_t pixel;
        std::vector<uint8_t> rgba;
    };
    const Case cases[] = {
        {0x0000, {0, 0, 0, 255}},       {0xFFFF, {255, 255, 255, 255}}, {0xF800, {255, 0, 0, 255}},
        {0x07E0, {0, 255, 0, 255}},     {0x001F, {0, 0, 255, 255}},     {0x0800, {8, 0, 0, 255}},
        {0x0020, {0, 4, 0, 255}},       {0x0001, {0, 0, 8, 255}},
        // the game's key colour, magenta, and mid grey as 16 bits hold them
        {0xF81F, {255, 0, 255, 255}},   {0x8410, {132, 130, 132, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(rgbaOf(c.pixel), c.rgba) << std::hex << c.pixel;
}

// A rectangle of a wider surface: the pitch steps the rows, and nothing
// beyond w x h is read or written.
TEST(WebPixels, ARectangleOfAWiderSurface) {
    const uint16_t surface[2][4] = {{0xF800, 0x07E0, 0xAAAA, 0xAAAA}, {0x001F, 0xFFFF, 0xAAAA, 0xAAAA}};
    std::vector<uint8_t> out(4 * 4 + 4, 7);
    webPixelsToRgba(&surface[0][0], sizeof surface[0], 2, 2, out.data());
    const std::vector<uint8_t> want = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 7, 7, 7, 7};
    EXPECT_EQ(out, want);
}
