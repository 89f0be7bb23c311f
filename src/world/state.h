// World state: score, lives, the level being played, the rings still to
// collect, the restart position, time, air and the current message, with
// the resets of a new session and a new game and the rules that change
// score and lives. The map lives in map.h, the figure's walking flags in
// figure.h and the records in monsters.h, platforms.h and anims.h.
#pragma once
#include <array>
#include <vector>

#include "world/anims.h"
#include "world/figure.h"
#include "world/monsters.h"
#include "world/platforms.h"

constexpr int SCORE_MAX = 9999;      // points
constexpr int LIVES_MAX = 99;
constexpr int START_LIVES = 6;
constexpr int START_X = 16;          // pixels: restart position of a new level
constexpr int START_Y = 100;         // pixels
constexpr int MESSAGE_SIZE = 256;    // bytes of messageString

extern int score;        // points, 0 to SCORE_MAX
extern int lives;        // 0 to LIVES_MAX
extern int level;        // -1 test level, 0 title, 1 to 10 playing
extern int stars;        // rings still to collect; the door opens at 0; may go below 0
extern int door;         // cell index (column * 12 + row) of the door's top-left cell, -1 for none
extern int checkpoint;   // 0/1: a checkpoint was taken in this life
extern int startx;       // pixels: where the figure starts
extern int starty;       // pixels
extern int startf;       // 0/1: the start comes from a checkpoint; markers do not move it
extern int timeLeft;     // frames left in this life
extern int airLeft;      // frames of air left
extern int step;         // pixels: world x shown at the left edge of the view
extern char messageString[MESSAGE_SIZE];  // the cause of the last death, "" for none

// Adds points up to SCORE_MAX, with an extra life for crossing a hundred;
// nothing at all once the score is SCORE_MAX.
void addScore(int points);
// As addScore, but the extra life only when giveLife is not 0; 1 when the
// points crossed a hundred, else 0.
int addScore2(int points, int giveLife);
// One more life with "tada", unless lives is LIVES_MAX.
void addLife();
// A ring was eaten: one point, one ring less; the last ring opens the door.
void eatStar(Figure* figure);
// Every world global in one record: what a solver or a desync check saves
// and puts back. The figure record belongs to its caller and is copied there.
struct WorldSnapshot {
    int score, lives, level, stars, door, checkpoint;
    int startx, starty, startf, timeLeft, airLeft, step;
    int last_left, last_right, pushForce, inWater;
    std::array<char, MESSAGE_SIZE> messageString;
    int mapLength;
    std::vector<int> mapData, mapOri;  // mapLength * MAP_ROWS cells each
    std::array<Monster, MONST_SLOTS> monst;
    std::array<Platform, MAX_PLATFORMS> platforms;
    int pcount;
    std::array<Anim, MAX_ANIMS> aos;
};

// Copies every world global into snapshot.
void saveWorld(WorldSnapshot* snapshot);
// Puts every world global back as saved, the map arrays included; 0 on
// success, -1 when the map cannot be allocated (the world is then unchanged).
int restoreWorld(const WorldSnapshot* snapshot);

// A digest (64-bit FNV-1a) of every field of a snapshot and of a figure
// record: a change to the rules that moves anything in the world by the end
// of a played life changes it.
unsigned long long digestWorld(const WorldSnapshot* snapshot, const Figure* figure);

// Resets for a new game: score, lives, level and the message. The session
// resets its own part (menu cursor, hiscore rank, title scroller) beside it.
void initVars0();
// Resets the world for a new session: no map, no rings, view at 0, walking
// flags and push counter cleared, every animation and monster free; then
// initVars0. Sound and input flags belong to the session's initStuff.
void initVars();
// Resets of a new life, before the level is loaded: full time and air,
// push counter cleared, every monster and animation free.
void initLife();
