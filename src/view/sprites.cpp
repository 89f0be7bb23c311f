// Sprite pictures. Images are chosen from the records alone; the view
// keeps no animation state of its own.
#include "view/sprites.h"

#include "gfx/blocks.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "world/map.h"
#include "world/state.h"

static constexpr int MASKY_STEADY = 64;      // anim count from which a squashed masky blinks
static constexpr int SKULL_WAKE_AT = 186;    // anim count from which a stunned skull shows waking

// Entry i of a frame table; -1 beyond either end.
template <size_t N>
static int frameOf(const std::array<int, N>& table, int i) {
    return i >= 0 && i < (int)N ? table[i] : -1;
}

static int maskyImage(int a, int d) {
    if (d != 0) return blobbas[(a / 6) & 3];
    return a < MASKY_STEADY || (a & 8) ? MASKY_SQUASHED : -1;
}

static int skullImage(int a, int d) {
    if (d > 0) return SKULL_RIGHT + ((a & 15) >> 2);
    if (d < 0) return SKULL_LEFT - ((a & 15) >> 2);
    return a < SKULL_WAKE_AT ? SKULL_STUNNED : SKULL_WAKING;
}

int monsterImage(const Monster* m) {
    if (!m->active) return -1;
    int a = m->anim, d = m->dx;
    switch (m->kind) {
    case MASKY: return maskyImage(a, d);
    case BEETLE: return d + BEETLE_IMAGE + ((a & 15) >> 3);
    case WINGEDEYE: return bat[(a / 6) & 3];
    case WINGEDEYE_STOMPED: return WINGEDEYE_BROKEN + a / 4;
    case ACIDFISH: return d + ACIDFISH_IMAGE + ((a / 15) & 1);
    case SKULL: return skullImage(a, d);
    default: return BUMP;
    }
}

int animationImage(const Anim* slot) {
    if (!slot->active) return -1;
    int t = slot->tick;
    switch (slot->kind) {
    case ANIM_PUSH_RIGHT:
    case ANIM_PUSH_LEFT:
    case ANIM_FALL: return PUSH_BLOCK;
    case ANIM_MINE: return frameOf(explode, t >> 2);
    case ANIM_SUICIDE: return frameOf(death_suicide, t >> 3);
    case ANIM_CRUSHED: return frameOf(death_crushed, t >> 2);
    case ANIM_DROWNING: return frameOf(death_drowned, t >> 3);
    case ANIM_BLOWN: return frameOf(death_explode, t >> 3);
    case ANIM_KILLED: return frameOf(death_dead, t >> 3);
    case ANIM_CUT: return frameOf(death_slash, t >> 3);
    case ANIM_BUBBLES: return death_drowned2[(t >> 4) & 3];
    default: return -1;
    }
}

// A block image at screen (sx, sy) anywhere on the screen.
static void blitBlock(int id, int sx, int sy) {
    if (id >= 0 && id < BLOCK_COUNT) blitBlockAt(blocks[id], sx, sy, SCREEN_H - 1);
}

// A sprite's top row may lie on the first row below the game area.
void drawSprite(int x, int y, int id) {
    if (id >= 0 && id < BLOCK_COUNT) blitBlockAt(blocks[id], x - step, y, GAME_AREA_H);
}

// What the cell shows beneath the moving block, whatever its layer.
static void redrawPristine(int column, int row) {
    int id = getMapOri(column, row);
    if (id != PUSH_BLOCK) blitBlock(id, CELL_SIZE * column - step, CELL_SIZE * row);
}

static void drawMovingBlock(const Anim* slot) {
    int x = slot->x, y = slot->y, moved = 4 * slot->tick;
    int dx = slot->kind == ANIM_PUSH_RIGHT ? 1 : slot->kind == ANIM_PUSH_LEFT ? -1 : 0;
    int dy = slot->kind == ANIM_FALL ? 1 : 0;
    redrawPristine(x, y);
    redrawPristine(x + dx, y + dy);
    blitBlock(PUSH_BLOCK, CELL_SIZE * x + dx * moved - step, CELL_SIZE * y + dy * moved);
}

void drawFigure(const Figure* figure) {
    if (figure->active && figure->deathAnim == 0) drawSprite(figure->x, figure->y, figure->sprite);
}

void drawMonster(const Monster* m) {
    int id = monsterImage(m);
    if (id >= 0) drawSprite(m->x, m->y, id);
}

void drawPlatform(const Platform* p) { drawSprite(p->x, p->y, PLATFORM); }

void drawAnimation(const Anim* slot) {
    int id = animationImage(slot);
    if (id < 0) return;
    if (slot->kind < ANIM_MINE)
        drawMovingBlock(slot);
    else if (slot->kind == ANIM_MINE)
        blitBlock(id, CELL_SIZE * slot->x - step, CELL_SIZE * slot->y);
    else
        drawSprite(slot->x, slot->y, id);
}

void drawMonsters() {
    for (const Monster& m : monst) drawMonster(&m);
}

void drawPlatforms() {
    for (int i = 0; i < pcount && i < MAX_PLATFORMS; i++) drawPlatform(&platforms[i]);
}

void drawAnimations() {
    for (const Anim& slot : aos) drawAnimation(&slot);
}
