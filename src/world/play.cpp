// One frame of play in the session's order: animations, monsters,
// platforms (which pick the figure's platform), then the figure and the
// time and air rules. Monsters thus react to the figure of the last frame.
// The resets touch every part of the world, so they live up here too.
#include "world/play.h"

#include "world/anims.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/state.h"

void heldKeysToFlags(int held, int* left, int* right, int* jump, int* crawl, int* space) {
    if (held & HELD_START) *space = 1;
    if (held & HELD_LEFT) {
        *left = 1;
    } else if (held & HELD_RIGHT) {
        *right = 1;
    }
    if (held & HELD_JUMP) *jump = 1;
    if (held & HELD_DOWN) *crawl = 1;
    if (!(held & HELD_START)) *space = 0;
    if (!(held & HELD_LEFT)) *left = 0;
    if (!(held & HELD_RIGHT)) *right = 0;
    if (!(held & (HELD_JUMP | HELD_UP))) *jump = 0;
    if (!(held & HELD_DOWN)) *crawl = 0;
}

void playFrame(Figure* figure, int left, int right, int jump, int crawl) {
    updateAnims(figure);
    updateMonsters(figure);
    updatePlatforms(figure);
    if (!figure->active) return;
    walk(figure, left, right, jump, crawl, step);
    updateTimeAndAir(figure);
}

void initVars() {
    freeMap();
    last_left = 0;
    last_right = 0;
    step = 0;
    stars = 0;
    pushForce = 0;
    clearAnims();
    killMonsters();
    initVars0();
}

void initLife() {
    timeLeft = LIFE_TIME;
    airLeft = FULL_AIR;
    pushForce = 0;
    killMonsters();
    clearAnims();
}
