// A picture entry of any bytes on its way to the screen: SDL's BMP decoder,
// the conversion to the screen's format, then cutting it as the block
// sheet (blocks and the water phases) and as both font sheets.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_dir.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FUZZ_CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
    fs = zoom = aa2 = s2x = 0;
    bpp = 16;
    FUZZ_CHECK(gfxSetVideoMode());
    gfxInitColors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SDL_Surface* sheet = decodeGFX(data, (long)size, 1, 255, 0, 255);
    if (!sheet) return 0;
    FUZZ_CHECK(sheet->format->BytesPerPixel == screen->format->BytesPerPixel);
    cutBlocks(sheet);
    for (SDL_Surface* b : blocks) FUZZ_CHECK(b && b->w == BLOCK_SIZE && b->h == BLOCK_SIZE);
    freeBlocks();
    destroyFont(createFont(sheet, 8, 8));
    destroyFont(createFont(sheet, 16, 16));
    freeSurface(sheet);
    return 0;
}
