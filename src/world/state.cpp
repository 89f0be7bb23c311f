// World state and the score rules. Points stop at SCORE_MAX and lives at
// LIVES_MAX; every hundred points crossed gives one extra life per call.
#include "world/state.h"

#include <cstdlib>
#include <cstring>

#include "world/anims.h"
#include "world/deaths.h"
#include "world/level.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/sfx.h"

int score = 0;
int lives = START_LIVES;
int level = 0;
int stars = 0;
int door = -1;
int checkpoint = 0;
int startx = START_X;
int starty = START_Y;
int startf = 0;
int timeLeft = LIFE_TIME;
int airLeft = FULL_AIR;
int step = 0;
char messageString[MESSAGE_SIZE] = "";

// Compares the hundreds digit group before and after adding, so one call gives at most one life:
// 95 + 10 goes from 0 to 1, and 95 + 250 = 345 goes from 0 to 3, each worth a single life.
int addScore2(int points, int giveLife) {
    if (score >= SCORE_MAX) return 0;
    int old = score;
    score += points;
    int hundreds;
    if (score > SCORE_MAX) {
        score = SCORE_MAX;
        // The hundreds of the capped score. From 9890, adding 200 still crosses (98 to 99), but
        // from 9950 it does not, although the uncapped sum would reach 100.
        hundreds = 99;
    } else {
        hundreds = score / 100;
    }
    int crossed = old / 100 < hundreds;
    if (crossed && giveLife) addLife();
    return crossed;
}

void addScore(int points) {
    addScore2(points, 1);
}

void addLife() {
    if (lives >= LIVES_MAX) return;
    playSFX(SFX_TADA);
    lives++;
}

void eatStar(Figure* figure) {
    addScore(1);
    stars--;
    // Tests for exactly zero, so a count already below zero cannot open the door again.
    if (stars != 0) return;
    playSFX(SFX_KLACK);
    setDoor(DOOR_OPEN_TL, DOOR_OPEN_TR, DOOR_OPEN_BL, DOOR_OPEN_BR);
    figure->atClosedDoor = 0;
}

void initVars0() {
    score = 0;
    lives = START_LIVES;
    level = 0;
    messageString[0] = '\0';
}

// Leaves door, checkpoint, the start position and the time and air counters as they were.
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

// The initializer is positional: its order must follow the member order of WorldSnapshot. Both map
// vectors start empty and stay so unless both map arrays exist.
void saveWorld(WorldSnapshot* w) {
    *w = {score,     lives,    level,    stars,      door,       checkpoint, startx,    starty,
          startf,    timeLeft, airLeft,  step,       last_left,  last_right, pushForce, inWater,
          {},        mapLength, {},      {},         monst,      platforms,  pcount,    aos};
    memcpy(w->messageString.data(), messageString, MESSAGE_SIZE);
    if (mapData && mapOri) {
        w->mapData.assign(mapData, mapData + mapLength * MAP_ROWS);
        w->mapOri.assign(mapOri, mapOri + mapLength * MAP_ROWS);
    }
}

// Everything that can fail happens before the first global changes, which is what keeps the world
// intact on -1.
int restoreWorld(const WorldSnapshot* w) {
    size_t cells = w->mapData.size();
    // Arrays of the right size are reused and overwritten in place; otherwise a new pair is made,
    // or null pointers for a snapshot without cells.
    if ((size_t)mapLength * MAP_ROWS != cells || !mapData || !mapOri) {
        int* data = cells ? (int*)malloc(sizeof(int) * cells) : nullptr;
        int* ori = cells ? (int*)malloc(sizeof(int) * cells) : nullptr;
        // One of the two may have succeeded; free accepts the null one.
        if (cells && (!data || !ori)) {
            free(data);
            free(ori);
            return -1;
        }
        // The old map goes only once both replacements are in hand.
        freeMap();
        mapData = data;
        mapOri = ori;
    }
    mapLength = w->mapLength;
    if (cells) {
        memcpy(mapData, w->mapData.data(), sizeof(int) * cells);
        memcpy(mapOri, w->mapOri.data(), sizeof(int) * cells);
    }
    score = w->score, lives = w->lives, level = w->level, stars = w->stars;
    door = w->door, checkpoint = w->checkpoint;
    startx = w->startx, starty = w->starty, startf = w->startf;
    timeLeft = w->timeLeft, airLeft = w->airLeft, step = w->step;
    last_left = w->last_left, last_right = w->last_right, pushForce = w->pushForce, inWater = w->inWater;
    memcpy(messageString, w->messageString.data(), MESSAGE_SIZE);
    monst = w->monst;
    platforms = w->platforms;
    pcount = w->pcount;
    aos = w->aos;
    return 0;
}

namespace {

// Continues from the hash passed in, so the order of calls matters as much as the bytes. The
// unsigned product wraps modulo 2^64, as the hash needs.
void mixBytes(unsigned long long* h, const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; i++) *h = (*h ^ b[i]) * 1099511628211ULL;
}

}  // namespace

unsigned long long digestWorld(const WorldSnapshot* w, const Figure* figure) {
    unsigned long long h = 1469598103934665603ULL;
    // Copied out one by one because the snapshot also holds vectors, whose raw bytes would include
    // heap addresses that differ between equal worlds.
    const int fields[] = {w->score,     w->lives,     w->level,      w->stars,     w->door,
                          w->checkpoint, w->startx,   w->starty,     w->startf,    w->timeLeft,
                          w->airLeft,   w->step,      w->last_left,  w->last_right, w->pushForce,
                          w->inWater,   w->mapLength, w->pcount};
    mixBytes(&h, fields, sizeof fields);
    // Only the message itself: bytes after its end are left from older ones.
    mixBytes(&h, w->messageString.data(), strnlen(w->messageString.data(), MESSAGE_SIZE));
    // Cells are hashed as stored in memory, so digests compare only between machines with the same
    // int size and byte order. An empty map adds nothing.
    mixBytes(&h, w->mapData.data(), sizeof(int) * w->mapData.size());
    mixBytes(&h, w->mapOri.data(), sizeof(int) * w->mapOri.size());
    // The records hold ints only (static_asserted), so their bytes are their fields.
    mixBytes(&h, w->monst.data(), sizeof w->monst);
    mixBytes(&h, w->platforms.data(), sizeof w->platforms);
    mixBytes(&h, w->aos.data(), sizeof w->aos);
    mixBytes(&h, figure, sizeof *figure);
    return h;
}
