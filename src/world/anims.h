// Animations and effects: sixteen slots of (position, kind, tick). Block
// kinds (below ANIM_SUICIDE) hold a cell and rewrite the map on a fixed
// schedule; the moving blocks, the mine's explosion and the figure's death
// sequences are drawn from the slot by the view with the frame tables here.
#pragma once
#include <array>

#include "world/figure_record.h"

constexpr int MAX_ANIMS = 16;

constexpr int ANIM_BREAK = 1;        // breakable block breaks
constexpr int ANIM_CRUMBLE = 2;      // crumbling floor gives way
constexpr int ANIM_TRAP = 4;         // hidden trap springs
constexpr int ANIM_BUMP = 5;         // bump block bumps
constexpr int ANIM_ONEWAY = 6;       // one-way door closes
constexpr int ANIM_FLAG = 7;         // checkpoint flag rises
constexpr int ANIM_VANISH = 8;       // item vanishes
constexpr int ANIM_PUSH_RIGHT = 10;  // pushed block slides one cell right
constexpr int ANIM_PUSH_LEFT = 11;   // pushed block slides one cell left
constexpr int ANIM_FALL = 12;        // block falls one cell
constexpr int ANIM_MINE = 13;        // sea mine explodes
constexpr int ANIM_SUICIDE = 14;     // figure's suicide, loops; first kind in pixels
constexpr int ANIM_CRUSHED = 15;     // figure crushed
constexpr int ANIM_DROWNING = 16;    // figure drowning, then ANIM_BUBBLES
constexpr int ANIM_BLOWN = 17;       // figure blown apart
constexpr int ANIM_KILLED = 18;      // figure killed
constexpr int ANIM_CUT = 19;         // figure cut
constexpr int ANIM_BUBBLES = 20;     // bubbles where the figure drowned, loops

struct Anim {
    int x;       // column below ANIM_SUICIDE, world pixels from it on
    int y;       // row below ANIM_SUICIDE, world pixels from it on
    int tick;    // updates since the start
    int kind;    // ANIM_*
    int active;  // 0/1: slot in use
};
static_assert(sizeof(Anim) == 5 * sizeof(int), "animation slot: 5 ints");

// Frame tables (block ids; 0 draws block image 0).
constexpr std::array<int, 16> krack = {200, 201, 202, 203, 0, 0, 0, 0, 180, 181, 182, 183, 0, 0, 0, 0};
constexpr std::array<int, 4> trap = {87, 87, 105, 105};
constexpr std::array<int, 5> shine = {80, 100, 120, 20, 20};
constexpr std::array<int, 8> explode = {223, 224, 225, 226, 227, 228, 229, 230};
constexpr std::array<int, 8> death_suicide = {24, 24, 24, 184, 185, 186, 187, 186};
constexpr std::array<int, 8> death_crushed = {188, 189, 190, 191, 0, 0, 0, 0};
constexpr std::array<int, 8> death_drowned = {192, 193, 194, 195, 214, 214, 215, 215};
constexpr std::array<int, 8> death_explode = {196, 197, 198, 199, 0, 0, 0, 0};
constexpr std::array<int, 8> death_dead = {204, 205, 206, 207, 0, 0, 0, 0};
constexpr std::array<int, 8> death_slash = {208, 209, 210, 211, 0, 0, 0, 0};
constexpr std::array<int, 4> death_drowned2 = {212, 213, 214, 215};

extern std::array<Anim, MAX_ANIMS> aos;  // the animation slots

// Takes the slot already at the position (restarting it; result 0) or the
// first free one (result 1); 0 and nothing changed when all are busy.
// x, y are world pixels; block kinds keep the cell. ANIM_FALL reserves its
// two cells at once.
int startAnim(int x, int y, int kind);
// Initialises slot as startAnim does once it has chosen it.
void setAnimation(Anim* slot, int x, int y, int kind);
// One update of one slot; the death kinds release the figure at their end.
void updateAnimation(Anim* slot, Figure* figure);
// updateAnimation on the sixteen slots in index order.
void updateAnims(Figure* figure);
// Frees every slot (every new life).
void clearAnims();
