// A snapshot of every world global in one record: what a solver or a desync
// check saves and puts back, and what a proof's digest reads. The figure
// record belongs to its caller and is copied there.
#pragma once
#include <array>
#include <vector>

#include "world/anims.h"
#include "world/figure_record.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/state.h"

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
// success, -1 when the map cannot be allocated or the snapshot's two maps
// differ in size (the world is then unchanged).
int restoreWorld(const WorldSnapshot* snapshot);

// A digest (64-bit FNV-1a) of every field of a snapshot and of a figure
// record: a change to the rules that moves anything in the world by the end
// of a played life changes it.
unsigned long long digestWorld(const WorldSnapshot* snapshot, const Figure* figure);
