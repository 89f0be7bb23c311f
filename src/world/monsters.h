// Monsters: 16x16 walkers, fliers and swimmers in one table of 32 slots,
// created by the tile scan, updated once a frame before the platforms and
// the figure. A stopped monster (dx 0) is harmless.
#pragma once
#include <array>

#include "world/figure_record.h"
#include "world/messages.h"

constexpr int MONST_SLOTS = 32;    // size of monst

constexpr int MASKY = 1;
constexpr int BEETLE = 2;
constexpr int WINGEDEYE = 3;
constexpr int WINGEDEYE_STOMPED = 4;
constexpr int ACIDFISH = 5;
constexpr int SKULL = 6;
constexpr int MONSTER_KINDS = 7;   // kind 7, a mine's blast, has no marker

struct Monster {
    int x;          // world pixels, left edge
    int y;          // world pixels, top edge
    int dx;         // pixels per frame: -2, -1, 1, 2; 0 when stopped
    int savedDx;    // pixels per frame: the skull's direction when stunned
    int fall;       // falls fall / 3 pixels per frame; 3 after landing
    int anim;       // frames since creation or the last stomp
    int kind;       // MASKY ... SKULL, or 7
    int active;     // 0/1: slot in use
    int stompable;  // 0/1: the figure can stomp it
    int hits;       // stomps taken (skull)
};
static_assert(sizeof(Monster) == 10 * sizeof(int), "monster record: 10 ints");

// Death message index and death animation kind of a monster's touch, by kind - 1.
constexpr std::array<int, MONSTER_KINDS> REASONS = {MSG_BY_MASKY,     MSG_BY_BEETLE, MSG_BY_WINGEDEYE, MSG_BY_WINGEDEYE,
                                                     MSG_BY_ACIDFISH, MSG_BY_SKULL,  MSG_BLOWN_UP};
constexpr std::array<int, MONSTER_KINDS> DEATH_ANIM = {18, 17, 18, 18, 19, 17, 0};

extern std::array<Monster, MONST_SLOTS> monst;  // the monster table

// Creates a monster in the first free slot; 1 when created, 0 when all are busy.
int startMonster(int x, int y, int kind);
// Initialises the given record as a new monster of kind at (x, y).
void setMonster(Monster* m, int x, int y, int kind);
// Frees the record's slot.
void killMonster(Monster* m);
// Frees every slot (every new life).
void killMonsters();
// One frame of one monster against the figure; viewX is the scroll position (step).
void updateMonster(Monster* m, Figure* figure, int viewX);
// updateMonster on every slot in index order with the current scroll position.
void updateMonsters(Figure* figure);
