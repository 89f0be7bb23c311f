// The sixteen animation slots. Block kinds rewrite map cells on a fixed
// schedule through the map accessors, so no write leaves the map; moving
// blocks hold PLACEHOLDER in the cells they pass and keep the background
// in the underlay until they arrive.
#include "world/anims.h"

#include "world/map.h"
#include "world/sfx.h"

std::array<Anim, MAX_ANIMS> aos{};

namespace {

constexpr int DEATH_TICKS = 64;     // updates of a death sequence
constexpr int SUICIDE_LOOP = 23;    // tick the suicide sequence repeats from
constexpr int CRUSHED_TICKS = 32;   // updates of the crushed sequence
constexpr int MINE_TICKS = 32;      // updates of the explosion
constexpr int MOVE_TICKS = 4;       // updates a moving block takes for one cell
constexpr int GONE_Y = 1250;        // pixels: where a finished death leaves the figure, below the map

// A free cell a block can move or fall into: inside the map or not, not
// solid, not pushable, not the placeholder.
int isFreeCell(int id) {
    return id < PLACEHOLDER && !isSolidBlock(id) && !isPushBlock(id);
}

// The block leaves cell (c, r): the cell shows its underlay again; a
// pushable block there since loading counts as empty background.
void restoreUnderlay(int c, int r) {
    int under = getMapOri(c, r);
    setBlock(c, r, under == PUSH_BLOCK ? EMPTY : under);
}

// A block standing on the one that just left (c, r) falls after it.
void dropBlockAbove(int c, int r) {
    if (r >= 1 && getBlock(c, r - 1) == PUSH_BLOCK) startAnim(CELL_SIZE * c, CELL_SIZE * (r - 1), ANIM_FALL);
}

void slide(Anim* slot, int d) {
    int c = slot->x, r = slot->y;
    slot->tick++;
    if (slot->tick == 1) {
        setMapOri(c + d, r, getBlock(c + d, r));
        setMapData(c + d, r, PLACEHOLDER);
        setMapData(c, r, PLACEHOLDER);
    }
    if (slot->tick < MOVE_TICKS) return;
    restoreUnderlay(c, r);
    setMapData(c + d, r, PUSH_BLOCK);
    if (r < MAP_ROWS - 1 && isFreeCell(getBlock(c + d, r + 1)))
        startAnim(CELL_SIZE * (c + d), CELL_SIZE * r, ANIM_FALL);
    slot->active = 0;
    dropBlockAbove(c, r);
}

void fall(Anim* slot) {
    int c = slot->x, r = slot->y;
    slot->tick++;
    if (slot->tick < MOVE_TICKS) return;
    restoreUnderlay(c, r);
    setMapData(c, r + 1, PUSH_BLOCK);
    if (r < MAP_ROWS - 1 && isFreeCell(getBlock(c, r + 2)))
        startAnim(CELL_SIZE * c, CELL_SIZE * (r + 1), ANIM_FALL);
    else
        playSFX(SFX_KRACK);
    slot->active = 0;
    dropBlockAbove(c, r);
}

// The figure's death sequence is over: it drops, unseen, from below the map.
void releaseFigure(Figure* figure) {
    if (!figure) return;
    figure->deathAnim = 0;
    figure->y = GONE_Y;
}

void deathSequence(Anim* slot, Figure* figure) {
    slot->tick++;
    if (slot->tick < DEATH_TICKS) return;
    if (slot->kind == ANIM_SUICIDE)
        slot->tick = SUICIDE_LOOP;
    else if (slot->kind == ANIM_DROWNING)
        slot->kind = ANIM_BUBBLES, slot->tick = 0;
    else
        slot->active = 0;
    if (figure && figure->deathAnim != 0) releaseFigure(figure);
}

// Frame f of a cell schedule of `frames` frames: the last update ends the
// slot and still writes its frame.
void cellFrame(Anim* slot, int f, int frames, int id) {
    if (f >= frames) slot->active = 0;
    setBlock(slot->x, slot->y, id);
}

}  // namespace

void setAnimation(Anim* slot, int x, int y, int kind) {
    int cells = kind < ANIM_SUICIDE;
    slot->x = cells ? x >> 4 : x;
    slot->y = cells ? y >> 4 : y;
    slot->tick = 0;
    slot->kind = kind;
    slot->active = 1;
    if (kind == ANIM_FALL) {
        // Both cells are taken at once, so nothing moves into the gap
        // before the block's first update.
        int c = slot->x, r = slot->y;
        if (r + 1 < MAP_ROWS) setMapOri(c, r + 1, getBlock(c, r + 1));
        setMapData(c, r, PLACEHOLDER);
        setMapData(c, r + 1, PLACEHOLDER);
    }
}

int startAnim(int x, int y, int kind) {
    int cells = kind < ANIM_SUICIDE;
    int px = cells ? x >> 4 : x;
    int py = cells ? y >> 4 : y;
    for (Anim& slot : aos) {
        if (slot.active && slot.x == px && slot.y == py) {
            setAnimation(&slot, x, y, kind);
            return 0;
        }
    }
    for (Anim& slot : aos) {
        if (!slot.active) {
            setAnimation(&slot, x, y, kind);
            return 1;
        }
    }
    return 0;
}

void updateAnimation(Anim* slot, Figure* figure) {
    if (!slot->active) return;
    int f;
    switch (slot->kind) {
    case ANIM_BREAK:
    case ANIM_CRUMBLE:
        f = slot->tick++ / 8;
        cellFrame(slot, f, 5, krack[(slot->kind - 1) * 8 + f]);
        break;
    case ANIM_TRAP:
        f = slot->tick++ / 2;
        cellFrame(slot, f, 3, trap[f]);
        break;
    case ANIM_BUMP:
        f = slot->tick++ / 2;
        cellFrame(slot, f, 4, shine[f]);
        break;
    case ANIM_ONEWAY:
        f = slot->tick++ / 4;
        cellFrame(slot, f, 1, ONE_WAY_CLOSING - ONE_WAY_STEP * f);
        break;
    case ANIM_FLAG:
        f = slot->tick++ / 3;
        cellFrame(slot, f, 5, FLAG_DOWN + f / 2);
        break;
    case ANIM_VANISH:
        slot->active = 0;
        setBlock(slot->x, slot->y, EMPTY);
        break;
    case ANIM_PUSH_RIGHT:
        slide(slot, 1);
        break;
    case ANIM_PUSH_LEFT:
        slide(slot, -1);
        break;
    case ANIM_FALL:
        fall(slot);
        break;
    case ANIM_MINE:
        if (slot->tick == 0) setBlock(slot->x, slot->y, WATER);
        slot->tick++;
        if (slot->tick >= MINE_TICKS) slot->active = 0;
        break;
    case ANIM_SUICIDE:
    case ANIM_DROWNING:
    case ANIM_BLOWN:
    case ANIM_KILLED:
    case ANIM_CUT:
        deathSequence(slot, figure);
        break;
    case ANIM_CRUSHED:
        slot->tick++;
        if (slot->tick >= CRUSHED_TICKS) {
            slot->active = 0;
            releaseFigure(figure);
        }
        break;
    case ANIM_BUBBLES:
        slot->tick++;
        break;
    default:
        break;
    }
}

void updateAnims(Figure* figure) {
    for (Anim& slot : aos) updateAnimation(&slot, figure);
}

void clearAnims() {
    for (Anim& slot : aos) slot.active = 0;
}
