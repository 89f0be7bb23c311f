// Cutting the block sheet. The water phases are the 32-pixel surface strip
// rotated left by a random shift each, so two neighbouring surface cells
// always join into one seamless wave.
#include "gfx/blocks.h"

#include <cstdlib>

#include "gfx/image.h"
#include "gfx/video.h"

SDL_Surface* blocks[BLOCK_COUNT];
SDL_Surface* wblocks[2 * WATER_PHASES];

static void copyCell(SDL_Surface* sheet, int sx, int sy, int w, SDL_Surface* dst, int dx) {
    SDL_Rect src = {(Sint16)sx, (Sint16)sy, (Uint16)w, BLOCK_SIZE};
    SDL_Rect at = {(Sint16)dx, 0, 0, 0};
    blitSurface(sheet, &src, dst, &at);
}

// Overwrites the table entries without freeing them, so freeBlocks has to run first when images
// already exist.
void cutBlocks(SDL_Surface* sheet) {
    for (int i = 0; i < BLOCK_COUNT; i++) {
        blocks[i] = createImage(BLOCK_SIZE, BLOCK_SIZE, true);
        // The sheet has 20 cells a row: id 165 is column 5, row 8, cut from (80, 128).
        copyCell(sheet, BLOCK_SIZE * (i % 20), BLOCK_SIZE * (i / 20), BLOCK_SIZE, blocks[i], 0);
        setColorKey(blocks[i], 255, 0, 255);
    }
    for (int k = 0; k < WATER_PHASES; k++) {
        // With t = 5 the left image takes strip columns 5 to 20, the right one columns 21 to 31
        // followed by 0 to 4. The right image ends at column 4 and the next left one begins at
        // column 5, so the wave goes on unbroken.
        int t = rand() % 15;
        SDL_Surface* left = wblocks[2 * k] = createImage(BLOCK_SIZE, BLOCK_SIZE, true);
        SDL_Surface* right = wblocks[2 * k + 1] = createImage(BLOCK_SIZE, BLOCK_SIZE, true);
        copyCell(sheet, t, WATER_STRIP_Y, BLOCK_SIZE, left, 0);
        copyCell(sheet, t + 16, WATER_STRIP_Y, 16 - t, right, 0);
        if (t > 0) copyCell(sheet, 0, WATER_STRIP_Y, t, right, 16 - t);
        setColorKey(left, 255, 0, 255);
        setColorKey(right, 255, 0, 255);
    }
}

int initBlocks() {
    SDL_Surface* sheet = loadGFX("blocks", 0, 0, 0, 0);
    cutBlocks(sheet);
    freeSurface(sheet);
    return 1;
}

void blitBlockAt(SDL_Surface* image, int sx, int sy, int lastRow) {
    if (!image || sx <= -BLOCK_SIZE || sx >= SCREEN_W || sy <= -BLOCK_SIZE || sy > lastRow) return;
    blitImage(image, sx, sy, screen);
}

// Clearing each pointer keeps a second call from freeing the same surface twice, and makes
// blitBlockAt draw nothing until the blocks are cut again.
void freeBlocks() {
    for (SDL_Surface*& b : blocks) {
        freeSurface(b);
        b = nullptr;
    }
    for (SDL_Surface*& w : wblocks) {
        freeSurface(w);
        w = nullptr;
    }
}
