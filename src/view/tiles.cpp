// The tile view. Cells are visited column by column, top to bottom, as
// they lie in the column-major map; a cell outside the map reads as 0 and
// draws nothing.
#include "view/tiles.h"

#include "gfx/blocks.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "world/map.h"
#include "world/state.h"

// Cells show in the game area only.
static void drawCellImage(int x, int y, SDL_Surface* image) { blitBlockAt(image, x - step, y, GAME_AREA_H - 1); }

void drawBlock(int x, int y, int id) {
    if (id < 0 || id >= BLOCK_COUNT) return;
    drawCellImage(x, y, blocks[id]);
}

void drawWBlock(int x, int y, int phase, int kind) {
    int index = 2 * phase + kind;
    if (index < 0 || index >= 2 * WATER_PHASES) return;
    drawCellImage(x, y, wblocks[index]);
}

// The water a sea mine floats in, behind its see-through pixels: the water
// beside it (in the surface row, the surface's other half), else below it,
// else above it (plain water under the surface). A mine with no water around
// hangs in the air and gets none.
static void drawWaterBehindMine(int column, int row, int waterPhase) {
    constexpr int AROUND[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : AROUND) {
        int id = getBlock(column + d[0], row + d[1]);
        if (!isWetBlock(id)) continue;
        bool surface = id == WATER_LEFT || id == WATER_RIGHT;
        if (surface && d[1] == 1) continue;   // the mine lies above the water
        if (surface && d[1] == 0)
            drawWBlock(CELL_SIZE * column, CELL_SIZE * row, waterPhase, WATER_RIGHT - id);
        else
            drawBlock(CELL_SIZE * column, CELL_SIZE * row, surface ? WATER : id);
        return;
    }
}

static void drawCell(int id, int column, int row, int waterPhase, int minePhase) {
    int x = CELL_SIZE * column, y = CELL_SIZE * row;
    if (id == WATER_LEFT || id == WATER_RIGHT) {
        drawWBlock(x, y, waterPhase, id - WATER_LEFT);
    } else if (id == SEA_MINE) {
        drawWaterBehindMine(column, row, waterPhase);
        drawBlock(x, y, MINE_FIRST_IMAGE + minePhase);
    } else {
        drawBlock(x, y, id);
    }
}

void drawTiles(int frameCount, int plan) {
    int c0 = step >> 4;
    int waterPhase = (frameCount >> 3) & 3;
    int minePhase = ((frameCount >> 3) % MINE_FRAMES + MINE_FRAMES) % MINE_FRAMES;
    for (int i = 0; i < VIEW_COLUMNS; i++) {
        int column = c0 + i;
        for (int row = 0; row < MAP_ROWS; row++) {
            int id = getBlock(column, row);
            // 0 is empty and PLACEHOLDER invisible; neither has a layer to test.
            if (id <= 0 || id >= BLOCK_IMAGES || block_plan[id] != plan) continue;
            drawCell(id, column, row, waterPhase, minePhase);
        }
    }
}

void drawLoop(SDL_Surface* image, int offset) {
    if (!image || image->w <= 0) return;
    int w = image->w;
    int o = (offset % w + w) % w;
    SDL_Rect first = {(Sint16)o, 0, (Uint16)(w - o), (Uint16)image->h};
    SDL_Rect at = {0, 0, 0, 0};
    blitSurface(image, &first, screen, &at);
    for (int x = w - o; x < screen->w; x += w) {
        SDL_Rect whole = {0, 0, (Uint16)w, (Uint16)image->h};
        SDL_Rect to = {(Sint16)x, 0, 0, 0};
        blitSurface(image, &whole, screen, &to);
    }
}
