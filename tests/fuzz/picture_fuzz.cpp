// A picture entry of any bytes on its way to the screen, decoded the two
// ways the game decodes its pictures: without a colour key and cut as the
// block sheet (blocks and the water phases) and as both font sheets, and
// with the magenta key and drawn onto the screen, as the logos are.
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

static void cutAsSheets(const uint8_t* data, size_t size) {
    SDL_Surface* sheet = decodeGFX(data, (long)size, 0, 0, 0, 0);
    if (!sheet) return;
    FUZZ_CHECK(sheet->format->BytesPerPixel == screen->format->BytesPerPixel);
    cutBlocks(sheet);
    for (SDL_Surface* b : blocks) FUZZ_CHECK(b && b->w == BLOCK_SIZE && b->h == BLOCK_SIZE);
    freeBlocks();
    destroyFont(createFont(sheet, 8, 8));
    destroyFont(createFont(sheet, 16, 16));
    freeSurface(sheet);
}

static void drawKeyed(const uint8_t* data, size_t size) {
    SDL_Surface* image = decodeGFX(data, (long)size, 1, 255, 0, 255);
    if (!image) return;
    FUZZ_CHECK(image->format->BytesPerPixel == screen->format->BytesPerPixel);
    blitImage(image, 0, 0, screen);
    freeSurface(image);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cutAsSheets(data, size);
    drawKeyed(data, size);
    return 0;
}
