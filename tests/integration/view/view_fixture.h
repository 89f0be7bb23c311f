// The game view on the dummy video driver with pictures made here: every
// block image, water phase, glyph, background column and the logo is one
// flat colour of its own, so a pixel of screen tells what was drawn there.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "sys/fps.h"
#include "fakeclock.h"
#include "flow/session.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "sdlscreen.h"
#include "world/anims.h"
#include "world/level.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/state.h"

constexpr int GLYPHS = 96;

inline Uint32 blockCode(int id) { return 0x1000 + id; }
inline Uint32 waterCode(int index) { return 0x2000 + index; }
inline Uint32 glyphCode(char c) { return 0x3000 + (c - 32); }
inline Uint32 bigGlyphCode(char c) { return 0x3400 + (c - 32); }
inline Uint32 backCode(int column) { return 0x4000 + column; }
constexpr Uint32 LOGO_CODE = 0x5000;
constexpr Uint32 MARK = 0x0841;   // what screen holds before a test draws
// A 565 pixel under the half-alpha black of darken.
inline Uint32 darkened(Uint32 v) { return (v & 0xf7de) >> 1; }

// Everything a view test loads or makes, start-up's pictures and the map.
inline void releasePictures() {
    freeBlocks();
    destroyFonts();
    freeSurface(background);
    freeSurface(logo);
    background = logo = nullptr;
    freeMap();
}

struct ViewTest : SdlScreen {
    Figure figure{};

    static SDL_Surface* flat(int w, int h, Uint32 code) {
        SDL_Surface* s = createImage(w, h, false);
        SDL_FillRect(s, nullptr, code);
        return s;
    }
    static SDL_Surface** makeFont(int size, Uint32 (*code)(char)) {
        SDL_Surface** f = (SDL_Surface**)calloc(GLYPHS + 1, sizeof(SDL_Surface*));
        for (int g = 0; g < GLYPHS; g++) f[g] = flat(size, size, code((char)(32 + g)));
        return f;
    }
    // A background whose column x has its own colour.
    static SDL_Surface* stripedBackground(int w) {
        SDL_Surface* s = createImage(w, SCREEN_H, false);
        for (int x = 0; x < w; x++) {
            SDL_Rect r = {(Sint16)x, 0, 1, SCREEN_H};
            SDL_FillRect(s, &r, backCode(x));
        }
        return s;
    }

    void SetUp() override {
        SdlScreen::SetUp();
        fakeclock::install();
        initFPS();
        blocks[0] = createImage(BLOCK_SIZE, BLOCK_SIZE, true);   // id 0 is all key colour
        SDL_FillRect(blocks[0], nullptr, PURPLE);
        setColorKey(blocks[0], 255, 0, 255);
        for (int id = 1; id < BLOCK_COUNT; id++) blocks[id] = flat(BLOCK_SIZE, BLOCK_SIZE, blockCode(id));
        for (int i = 0; i < 2 * WATER_PHASES; i++) wblocks[i] = flat(BLOCK_SIZE, BLOCK_SIZE, waterCode(i));
        font = makeFont(8, glyphCode);
        fontbig = makeFont(16, bigGlyphCode);
        background = stripedBackground(SCREEN_W);
        logo = flat(100, 40, LOGO_CODE);
        resetWorld();
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
    }
    void TearDown() override {
        releasePictures();
        useSystemClock();
        SdlScreen::TearDown();
    }

    // Nothing of a previous test left: no map, records, menus or messages.
    void resetWorld() {
        freeMap();
        step = 0;
        pcount = 0;
        for (Monster& m : monst) m = Monster{};
        for (Anim& a : aos) a = Anim{};
        level = 1;
        lives = 3;
        score = 0;
        stars = 0;
        timeLeft = 9000;
        airLeft = 620;
        messageString[0] = 0;
        paused = escape = workflow = 0;
        scroller = nullptr;
        scrollidx = scrolldx = 0;
        skipFrame = 0;
        figure = Figure{};
    }

    // A map from its columns, top row first; the view is left at step.
    void loadMap(const std::vector<std::vector<int>>& columns, int at) {
        std::vector<unsigned char> bytes = {(unsigned char)((columns.size() - 1) & 0xff),
                                            (unsigned char)((columns.size() - 1) >> 8)};
        for (const auto& column : columns)
            for (int r = 0; r < MAP_ROWS; r++) bytes.push_back((unsigned char)(r < (int)column.size() ? column[r] : 0));
        startx = 16;
        starty = 100;
        startf = 0;
        ASSERT_EQ(loadLevelData(bytes.data(), (long)bytes.size()), 0);
        step = at;
    }

    Uint32 at(int x, int y) { return pixel(screen, x, y); }
};
