// Who owns the surfaces of the video module: the darkening surface made
// again replaces the old one, and the shutdown releases it together with
// the back surface of the doubled modes (the 1x one belongs to SDL). Each
// surface is held by one extra reference here, so its release shows as
// the count going back to 1. And a surface that refuses its lock.
#include "gfx/video.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/image.h"
#include "sdlscreen.h"

namespace {

using Video = SdlScreen;

SDL_Surface* holdOn(SDL_Surface* s) {
    s->refcount++;
    return s;
}

TEST_F(Video, BlackMadeAgainReleasesTheFirst) {
    SDL_Surface* first = holdOn(black);
    gfxPrepareBlackScreen();
    EXPECT_NE(black, nullptr);
    EXPECT_NE(black, first);
    EXPECT_EQ(first->refcount, 1) << "the first black was dropped without being freed";
    SDL_FreeSurface(first);
}

TEST_F(Video, ShutdownReleasesBlackAndTheDoubledBackSurface) {
    zoom = 1;
    ASSERT_TRUE(gfxSetVideoMode());
    ASSERT_NE(fscreen, nullptr);
    gfxInitColors();
    gfxPrepareBlackScreen();
    SDL_Surface* back = holdOn(screen);
    SDL_Surface* dark = holdOn(black);
    gfxShutdown();
    EXPECT_EQ(black, nullptr);
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(dark->refcount, 1);
    EXPECT_EQ(back->refcount, 1);
    SDL_FreeSurface(dark);
    SDL_FreeSurface(back);
    zoom = 0;
}

TEST_F(Video, ShutdownIn1xLeavesTheVideoSurfaceToSdl) {
    SDL_Surface* dark = holdOn(black);
    gfxShutdown();
    EXPECT_EQ(dark->refcount, 1);
    EXPECT_EQ(screen, SDL_GetVideoSurface());
    SDL_FreeSurface(dark);
}

std::vector<uint8_t> bytesOf(SDL_Surface* s) {
    const uint8_t* p = (const uint8_t*)s->pixels;
    return std::vector<uint8_t>(p, p + (size_t)s->pitch * s->h);
}

// Each scaler, with either of its two surfaces refused: nothing is drawn
// and neither is left locked; with both granted the frame is drawn.
TEST_F(Video, ARefusedLockSkipsTheDoubledFrame) {
    struct Mode {
        int aa2, s2x;
    };
    for (Mode m : {Mode{0, 0}, Mode{1, 0}, Mode{0, 1}})
        for (int bits : {16, 24}) {
            zoom = 1;
            aa2 = m.aa2;
            s2x = m.s2x;
            bpp = bits;
            ASSERT_TRUE(gfxSetVideoMode());
            gfxInitColors();
            fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, RED);
            SDL_FillRect(fscreen, nullptr, SDL_MapRGB(fscreen->format, 0, 0, 255));
            const std::vector<uint8_t> before = bytesOf(fscreen);
            for (SDL_Surface* s : {screen, fscreen}) {
                {
                    Refusing refusing(s);
                    flipScreen();
                }
                std::string what = std::string(s == screen ? "screen" : "fscreen") + " refused, aa2 " +
                                   std::to_string(m.aa2) + " s2x " + std::to_string(m.s2x) + ", " +
                                   std::to_string(bits) + " bits";
                EXPECT_EQ(screen->locked, 0) << what;
                EXPECT_EQ(fscreen->locked, 0) << what;
                EXPECT_TRUE(bytesOf(fscreen) == before) << what;
            }
            flipScreen();
            EXPECT_EQ(pixel(fscreen, 639, 479), SDL_MapRGB(fscreen->format, 255, 0, 0));
            gfxShutdown();
        }
    zoom = aa2 = s2x = 0;
}

TEST_F(Video, ARefusedLockLeavesTheFrameUndarkened) {
    for (int bits : {16, 24}) {
        open(bits);
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, RED);
        const std::vector<uint8_t> before = bytesOf(screen);
        {
            Refusing refusing(screen);
            darken();
        }
        EXPECT_EQ(screen->locked, 0) << bits << " bits";
        EXPECT_TRUE(bytesOf(screen) == before) << bits << " bits";
        darken();
        EXPECT_NE(pixel(screen, 0, 0), RED) << bits << " bits";
    }
}

}  // namespace
