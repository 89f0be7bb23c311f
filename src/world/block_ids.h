// Block ids by name: the cell values of a map and the images of the block
// sheet that the rules and the view pick out one by one. A sprite that
// animates is its first id plus a frame; the frame tables of anims.h and
// sprites.h, and the per-id tables of map.cpp, list ids of their own. The
// map's tables check these names at compile time (map.cpp).
#pragma once

constexpr int EMPTY = 0;               // nothing: passable, drawn as nothing
constexpr int FIGURE_WALK_RIGHT = 1;   // the figure walking right: 4 frames from here (also start markers)
constexpr int FIGURE_WALK_LEFT = 5;    // the figure walking left: 4 frames from here (also start markers)
constexpr int WALK_FRAMES = 4;
constexpr int MASKY_MARKER = 9;        // where a masky starts
constexpr int MASKY_SQUASHED = 12;     // a stomped masky
constexpr int BEETLE_MARKER = 13;      // where a beetle starts
constexpr int BEETLE_IMAGE = 14;       // plus its direction (-1, 1) and one of two frames
constexpr int FLAG_DOWN = 17;          // the checkpoint flag not yet raised; 3 frames from here
constexpr int FLAG_HALF = 18;
constexpr int FLAG_UP = 19;            // the checkpoint flag raised
constexpr int BUMP = 20;               // the bump block; also the picture of a monster of no kind
constexpr int SOLID = 21;              // plain solid scenery
constexpr int CRUMBLING = 22;          // the floor that crumbles under the figure
constexpr int FIGURE_FRONT = 24;       // the figure facing the player: idle, the lives icon, a start marker
constexpr int PUSH_BLOCK = 25;         // the pushable block; also every moving block
constexpr int EXTRA_LIFE = 26;
constexpr int DOOR_OPEN_TL = 27;       // the open exit door: top left, top right, bottom left, bottom right
constexpr int DOOR_OPEN_TR = 28;
constexpr int DOOR_OPEN_BL = 47;
constexpr int DOOR_OPEN_BR = 48;
constexpr int WINGEDEYE_MARKER = 33;   // where a wingedeye starts
constexpr int WINGEDEYE_BROKEN = 35;   // a stomped wingedeye falling apart: 3 frames from here
constexpr int DOOR_CLOSED_TL = 38;     // the closed exit door: top left, top right, bottom left, bottom right
constexpr int DOOR_CLOSED_TR = 39;
constexpr int DOOR_CLOSED_BL = 58;
constexpr int DOOR_CLOSED_BR = 59;
constexpr int BREAKABLE = 40;          // broken by a jump from below
constexpr int RING = 41;               // a ring to collect; also the rings icon
constexpr int SCORE_ICON = 42;
constexpr int ACIDFISH_MARKER = 53;    // where an acidfish starts
constexpr int ACIDFISH_IMAGE = 54;     // plus its direction (-1, 1) and one of two frames
constexpr int FIGURE_STAND_RIGHT = 65; // the figure standing, facing right; also a start marker
constexpr int PLATFORM = 66;           // the moving platform's marker and picture
constexpr int SKULL_MARKER = 67;       // where a skull starts
constexpr int FIGURE_STAND_LEFT = 68;  // the figure standing, facing left; also a start marker
constexpr int WATER = 85;              // still water
constexpr int HIDDEN_TRAP = 86;        // a trap armed and unseen
constexpr int TRAP = 87;               // a trap marker; lethal once sprung
constexpr int ONE_WAY_DOOR = 88;       // the one-way door, open until the figure leaves it
constexpr int ONE_WAY_CLOSING = 89;    // the one-way door closing: frames 20 ids apart going down
constexpr int ONE_WAY_STEP = 20;
constexpr int SPIKES = 105;
constexpr int SKULL_RIGHT = 121;       // a skull walking right (4 frames up from here); also a skull marker
constexpr int SKULL_STUNNED = 125;
constexpr int SKULL_WAKING = 126;
constexpr int BONUS = 137;
constexpr int BONUS_EATEN = 138;
constexpr int SEA_MINE = 140;
constexpr int SKULL_LEFT = 144;        // a skull walking left: 4 frames down from here
constexpr int DEEP_WATER_FIRST = 145;  // water cells 145 and 146
constexpr int DEEP_WATER_LAST = 146;
constexpr int WATER_LEFT = 160;        // the water surface, two cells drawn from the rotating strip
constexpr int WATER_RIGHT = 161;
constexpr int WATER_LAST = 166;        // water cells from WATER_LEFT to here
constexpr int MINE_FIRST_IMAGE = 220;  // the sea mine's 3 frames
constexpr int PLACEHOLDER = 240;       // invisible solid cell a moving block occupies
