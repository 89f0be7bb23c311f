// levelshot: a picture of a whole level as the game draws it, for looking
// at a map without playing it. The cells are shown as the file holds them,
// markers included (monsters, lifts and the start as their pictures), over
// the backdrop, screenful by screenful with the game's own tile view. An
// acidfish swims in the water its marker leaves, as in play.
//   levelshot LEVEL.bin OUT.bmp
// Run it where ./data/gfx.zda lies (the build directory).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/blocks.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "res/zda.h"
#include "view/frame.h"
#include "view/tiles.h"
#include "world/map.h"
#include "world/state.h"

namespace {

// The level file's cells into both maps, untouched by the loader's rules.
bool readMap(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2) return false;
    int columns = (unsigned char)bytes[0] + 256 * (unsigned char)bytes[1] + 1;
    if (bytes.size() < 2 + (size_t)columns * MAP_ROWS) return false;
    mapLength = columns;
    mapData = (int*)malloc(sizeof(int) * MAP_ROWS * columns);
    mapOri = (int*)malloc(sizeof(int) * MAP_ROWS * columns);
    for (int i = 0; i < MAP_ROWS * columns; i++) mapData[i] = mapOri[i] = (unsigned char)bytes[2 + i];
    return true;
}

// The level's width in pixels, drawn one screenful at a time into out.
void drawLevel(SDL_Surface* out) {
    std::vector<int> fish;   // cells of acidfish markers, drawn over water
    for (int i = 0; i < MAP_ROWS * mapLength; i++) {
        if (mapData[i] != ACIDFISH_MARKER) continue;
        fish.push_back(i);
        mapData[i] = WATER;
    }
    int width = CELL_SIZE * mapLength;
    for (int x = 0; x < width; x += SCREEN_W) {
        step = std::min(x, std::max(width - SCREEN_W, 0));
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, BLACK);
        if (background) drawLoop(background, step >> 1);
        drawTiles(0, 0);
        for (int i : fish) drawBlock(CELL_SIZE * (i / MAP_ROWS), CELL_SIZE * (i % MAP_ROWS), ACIDFISH_MARKER);
        drawTiles(0, 1);
        SDL_Rect from = {0, 0, (Uint16)SCREEN_W, (Uint16)GAME_AREA_H};
        SDL_Rect to = {(Sint16)step, 0, 0, 0};
        SDL_BlitSurface(screen, &from, out, &to);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: levelshot LEVEL.bin OUT.bmp\n");
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !gfxSetVideoMode()) {
        fprintf(stderr, "levelshot: no video: %s\n", SDL_GetError());
        return 1;
    }
    gfxInitColors();
    if (!readMap(argv[1])) {
        fprintf(stderr, "levelshot: %s is not a level file\n", argv[1]);
        SDL_Quit();
        return 1;
    }
    openArchives();
    initBlocks();
    background = loadGFX("back", 0, 0, 0, 0);
    SDL_Surface* out = SDL_CreateRGBSurface(SDL_SWSURFACE, CELL_SIZE * mapLength, GAME_AREA_H, 24, 0xff0000,
                                            0x00ff00, 0x0000ff, 0);
    drawLevel(out);
    int status = SDL_SaveBMP(out, argv[2]) == 0 ? 0 : 1;
    if (status) fprintf(stderr, "levelshot: cannot write %s\n", argv[2]);
    SDL_FreeSurface(out);
    freeSurface(background);
    freeBlocks();
    freeMap();
    closeArchives();
    SDL_Quit();
    return status;
}
