// The native game's frames that the browser tests compare the page with,
// as raw 16-bit pixels, 320x240, rows packed:
//   webframes OUTDIR     writes OUTDIR/warning.raw (the second intro
//                        screen) and OUTDIR/level1.raw (the first frame of
//                        play of level 1, nothing pressed)
// Run it where ./data lies (the build directory), on SDL's dummy video.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../tools/common/replay_file.h"
#include "app/intro.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "view/frame.h"
#include "world/deaths.h"
#include "world/figure.h"

namespace {

bool writeScreen(const std::string& path) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    for (int y = 0; y < SCREEN_H && ok; y++)
        ok = fwrite((const uint8_t*)screen->pixels + y * screen->pitch, 2, SCREEN_W, f) == (size_t)SCREEN_W;
    return fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: webframes OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1];
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !gfxSetVideoMode()) return 1;
    gfxInitColors();
    gfxPrepareBlackScreen();
    openArchives();
    initBlocks();
    loadSpriteFont();
    background = loadGFX("back", 0, 0, 0, 0);
    closeArchives();
    screens[1].render(screen);
    if (!writeScreen(out + "/warning.raw")) return 1;
    if (!startLevel("webframes", levelNames[1])) return 1;
    Figure fig{};
    placeLife(&fig);
    lives = 3;
    drawScreen(INTRO_FRAMES + 1, &fig, Overlay{0, 0, 0, nullptr, 0, 0}, 0);
    if (!writeScreen(out + "/level1.raw")) return 1;
    SDL_Quit();
    return 0;
}
