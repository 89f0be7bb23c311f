// The picture chosen for each monster and animation record.
#include "view/sprites.h"

#include <gtest/gtest.h>

namespace {

struct MonsterCase {
    int kind, dx, anim, image;
};

// The counts sit on both sides of each picture change. A moving MASKY changes every 6 counts and
// goes 9, 10, 11, 10, then 9 again at 24; with dx 0 it shows 12 and blinks off (-1) for counts 64
// to 71. Only the sign of dx matters: SKULL counts up from 121 to the right and down from 144 to
// the left, 4 counts a picture, so 12 / 4 = 3 gives 141. Unknown kinds fall back to 20.
const MonsterCase monsterCases[] = {
    {MASKY, 1, 0, 9},     {MASKY, -2, 6, 10},   {MASKY, 1, 12, 11},   {MASKY, 1, 18, 10},  {MASKY, 1, 24, 9},
    {MASKY, 1, -7, 10},   // a negative count divides toward zero
    {MASKY, 0, 0, 12},    {MASKY, 0, 63, 12},   {MASKY, 0, 64, -1},   {MASKY, 0, 71, -1},  {MASKY, 0, 72, 12},
    {MASKY, 0, 79, 12},   {MASKY, 0, 80, -1},
    {BEETLE, -1, 0, 13},  {BEETLE, -1, 8, 14},  {BEETLE, 1, 7, 15},   {BEETLE, 1, 15, 16}, {BEETLE, 1, 16, 15},
    {WINGEDEYE, 1, 0, 33}, {WINGEDEYE, 1, 6, 57}, {WINGEDEYE, 1, 12, 34}, {WINGEDEYE, 1, 23, 57},
    {WINGEDEYE_STOMPED, 0, 0, 35}, {WINGEDEYE_STOMPED, 0, 11, 37}, {WINGEDEYE_STOMPED, 0, -3, 35},
    {ACIDFISH, -1, 0, 53}, {ACIDFISH, -1, 15, 54}, {ACIDFISH, 1, 29, 56}, {ACIDFISH, 1, 30, 55},
    {SKULL, 1, 0, 121},   {SKULL, 2, 15, 124},  {SKULL, -1, 0, 144},  {SKULL, -1, 12, 141},
    {SKULL, 0, 185, 125}, {SKULL, 0, 186, 126},
    {0, 1, 0, 20},        {7, 0, 0, 20}, {99, 0, 0, 20},
};

TEST(MonsterImage, ByKindDirectionAndCount) {
    for (const MonsterCase& c : monsterCases) {
        Monster m{};
        m.kind = c.kind;
        m.dx = c.dx;
        m.anim = c.anim;
        m.active = 1;
        EXPECT_EQ(monsterImage(&m), c.image) << "kind " << c.kind << " dx " << c.dx << " anim " << c.anim;
        // Clearing active on the same record shows that the flag alone hides it, whatever its kind
        // and count.
        m.active = 0;
        EXPECT_EQ(monsterImage(&m), -1);
    }
}

struct AnimCase {
    int kind, tick, image;
};

// ANIM_MINE holds each picture for 4 ticks, so tick 31 gives 223 + 31 / 4 = 230 and tick 32 is
// past the end. ANIM_BUBBLES starts again at 64 instead of ending. Picture 0 for ANIM_CRUSHED is a
// real picture, unlike -1, which means draw nothing.
const AnimCase animCases[] = {
    {ANIM_PUSH_RIGHT, 3, 25}, {ANIM_PUSH_LEFT, 0, 25}, {ANIM_FALL, 2, 25},
    {ANIM_MINE, 0, 223},      {ANIM_MINE, 3, 223},     {ANIM_MINE, 4, 224},    {ANIM_MINE, 31, 230}, {ANIM_MINE, 32, -1},
    {ANIM_SUICIDE, 0, 24},    {ANIM_SUICIDE, 24, 184}, {ANIM_SUICIDE, 63, 186}, {ANIM_SUICIDE, 64, -1},
    {ANIM_CRUSHED, 4, 189},   {ANIM_CRUSHED, 16, 0},   {ANIM_CRUSHED, 32, -1},
    {ANIM_DROWNING, 8, 193},  {ANIM_DROWNING, 56, 215}, {ANIM_BLOWN, 31, 199}, {ANIM_KILLED, 16, 206},
    {ANIM_CUT, 24, 211},      {ANIM_CUT, -1, -1},
    {ANIM_BUBBLES, 0, 212},   {ANIM_BUBBLES, 16, 213}, {ANIM_BUBBLES, 63, 215}, {ANIM_BUBBLES, 64, 212},
    {ANIM_BREAK, 0, -1},      {ANIM_FLAG, 0, -1},      {9, 0, -1},             {21, 0, -1},
};

TEST(AnimationImage, ByKindAndTick) {
    for (const AnimCase& c : animCases) {
        // The initialiser is positional and tick comes before kind. Both are ints, so swapping
        // them would still compile.
        Anim slot{3, 4, c.tick, c.kind, 1};
        EXPECT_EQ(animationImage(&slot), c.image) << "kind " << c.kind << " tick " << c.tick;
        slot.active = 0;
        EXPECT_EQ(animationImage(&slot), -1);
    }
}

}  // namespace
