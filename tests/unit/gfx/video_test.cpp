// Who owns the surfaces of the video module: the darkening surface made
// again replaces the old one, and the shutdown releases it together with
// the back surface of the doubled modes (the 1x one belongs to SDL). Each
// surface is held by one extra reference here, so its release shows as
// the count going back to 1.
#include "gfx/video.h"

#include <gtest/gtest.h>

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

}  // namespace
