// The ids of the block sheet that only the pictures and the maps know by
// name: the scenery (the rules see it only as solid, passable or in front)
// and the first frames of the effects the rules count in frames. The ids
// the rules pick out one by one are block_ids.h's; this adds the rest.
#pragma once
#include "world/block_ids.h"

// solid ground, walls and floors, one set per look
constexpr int EARTH = 23, GRASS_LEDGE = 44;  // SOLID (21) is grass on earth
constexpr int BRICK = 63, CAPPED_BRICK = 64;
constexpr int STONE = 77, MOSSY_STONE = 78, CARVED_STONE = 79;
constexpr int PLANKS = 92;
constexpr int ICE = 95, SNOWY_ICE = 96;
constexpr int METAL_PLATE = 110, GIRDER = 111, TREAD = 112, TEAL_PLATE = 113;
constexpr int SANDSTONE = 115, CARVED_SANDSTONE = 116;
constexpr int ROCK = 130, ROCK_TOP = 131, MARBLE = 135, GOLD = 136;
constexpr int BARK = 150, BARK_END = 151, FROZEN_STONE = 153, ICE_BRICK = 154;
constexpr int BASALT = 170, LAIR_BRICK = 171, PILLAR = 172;
constexpr int WEEDY_SEA_STONE = 132, SEA_STONE = 133;                        // the deep
constexpr int GRANITE = 43, ALPINE_TURF = 134, SNOWY_GRANITE = 152, STEPPING_STONE = 93;  // the summit

// passable backdrop, drawn behind the sprites
constexpr int BACK_BRICKS = 29, BACK_STONE = 30, BACK_CAVE = 31, BACK_PLANKS = 32;
constexpr int WINDOW = 45, BACK_PILLAR = 46;
constexpr int FLOWERS = 49, MUSHROOMS = 50, SIGNPOST = 51, PEBBLES = 52;
constexpr int CHAIN = 60, BANNER = 61, FLOWERS_2 = 62;
constexpr int VENT = 70, VINES_ON_WALL = 71, TRUNK = 72, LEAVES = 73;
constexpr int CLOUD_LEFT = 74, CLOUD_RIGHT = 75, FENCE = 76;
constexpr int CRYSTAL = 90, CRYSTAL_LIT = 91;
constexpr int HEDGE_WALL = 139, HEDGE_TOP = 158, HEDGE_ARCH = 159;
constexpr int SANDSTONE_WALL = 169, SANDSTONE_PILLAR = 173, SANDSTONE_VINES = 217;
constexpr int ROOTS = 174;
constexpr int PIPE_UPRIGHT = 178, PIPE_LYING = 179, METAL_WALL = 216;
constexpr int HALL_WALL = 218, GROTTO_WALL = 219, SHAFT = 231, RUST_WALL = 232, COOLING_WALL = 233;
constexpr int RAINBOW_WINDOW = 236, FROST_CRYSTALS = 237, VAULT_WALL = 238, ICE_WALL = 239;

// in front of the sprites
constexpr int GRASS_TIPS = 81;  // four of them
constexpr int BUSH = 94, TALL_GRASS = 97;  // three tall grasses
constexpr int VINES = 101, VINES_2 = 102, VINES_BARE = 103, HANGING_MOSS = 104;
constexpr int BARS = 106, BARS_TOP = 107, BARS_BOTTOM = 108, CROSS_BARS = 109;
constexpr int FENCE_FRONT = 114, REEDS = 117, REEDS_2 = 118, TALL_GRASS_4 = 119;
constexpr int CANOPY = 127;      // left, middle, right
constexpr int SNOW_DRIFT = 147;  // left, middle, right
constexpr int COBWEB_LEFT = 155, COBWEB_RIGHT = 156, HANGING_WEB = 157;
constexpr int HANGING_MOSS_2 = 167, VINES_3 = 168;
constexpr int CHAIN_FRONT = 175, ROPE = 176, RAIL = 177;

// the one-way door's last frame, shut and solid: its frames go up the sheet
constexpr int ONE_WAY_SHUT = ONE_WAY_CLOSING - ONE_WAY_STEP;

// the water's cells with something in them, five from here
constexpr int WATER_WITH = 162;

// the first frames of the effects, each four long but the explosion's eight
constexpr int BUMP_UP = 80, BUMP_TOP = 100, BUMP_DOWN = 120;
constexpr int CRUMBLE_FRAMES = 180, BREAK_FRAMES = 200;
constexpr int SUICIDE_FRAMES = 184, CRUSHED_FRAMES = 188, DROWNING_FRAMES = 192, BLOWN_FRAMES = 196;
constexpr int KILLED_FRAMES = 204, CUT_FRAMES = 208, BUBBLE_FRAMES = 212;
constexpr int EXPLOSION_FRAMES = 223, EXPLOSION_LENGTH = 8;
