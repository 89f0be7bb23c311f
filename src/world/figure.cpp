// The player figure's frame: horizontal walking in 8-pixel strides, pushing,
// the fixed jump arc, falling and riding, the contacts with the map, the
// forward scroll and the fall out of the map. Each step of walk is its own
// function below, called in the order the frame needs them.
#include "world/figure.h"

#include "world/anims.h"
#include "world/deaths.h"
#include "world/level.h"
#include "world/map.h"
#include "world/messages.h"
#include "world/platforms.h"
#include "world/sfx.h"
#include "world/state.h"

// Stays 1 from frame to frame until x reaches a multiple of 8, so a stride goes on after its key
// is released.
int last_right = 0;
int last_left = 0;
// Counts the frames of the current push; a free step sideways or a failed push condition sets it
// back to 0.
int pushForce = 0;

static constexpr int STAND_DY = 7;     // quarter pixels: the standing speed
// 7 / 4 is one pixel, so a standing figure drops a pixel each frame and fall finds the floor again
// or notices that it is gone.
static constexpr int JUMP_DY = -21;    // quarter pixels: a full jump
// As dy grows by 1 a frame and dy / 4 is cut toward zero, the steps are 5, 5, 4, 4, 4, 4, 3 and so
// on: a rise of 50 pixels, just over three cells.
static constexpr int HOP_DY = -7;      // quarter pixels: the hop after a stomp
static constexpr int IDLE_FRAMES = 501;
static constexpr int FALL_OUT_Y = 251; // pixels: below this the figure has left the map
static constexpr int GONE_Y = 2501;    // pixels: a dying figure is gone here
static constexpr int PUSH_FRAMES = 4;


// The mask rounds down below zero too, -3 to -16, where a division would give 0; CELL_SIZE must be
// a power of two.
static int cellCorner(int px) { return px & ~(CELL_SIZE - 1); }
static int onCellEdge(int px) { return (px & (CELL_SIZE - 1)) == 0; }

void setStart(int x, int y, int fromCheckpoint) {
    startx = x;
    starty = y;
    startf = fromCheckpoint;
}

// Falls (or sinks while a death animation holds it) until far below the map.
static void dyingMotion(Figure* figure) {
    figure->y += figure->dy / 4;
    figure->x -= 1;
    // The fall speeds up only once deathAnim is 0. After a death animation it starts at y = 1250
    // and takes about a hundred frames; figureDying left the timer at 0, so lifeOver then ends the
    // life without a further wait.
    if (figure->deathAnim == 0) {
        figure->dy += 1;
        if (figure->y >= GONE_Y) figure->active = 0;
    }
}

// A pushable block beside an aligned, standing figure, with a free cell
// behind it, slides after PUSH_FRAMES frames of pushing; dir is +1 or -1.
static void push(Figure* figure, int dir) {
    const int x = figure->x, y = figure->y;
    const int block = x + dir * CELL_SIZE, dest = x + 2 * dir * CELL_SIZE;
    const int destId = getBlockAtPos(dest, y);
    // With x = 32 and dir = 1 the block is at 48 and dest at 64, so the map needs at least five
    // columns. Both coordinates must lie on a cell edge because the slide moves whole cells.
    const bool canPush = onCellEdge(x) && onCellEdge(y) && isSolidPos(x, y + 16) && y >= 0 &&
                         y < MAP_HEIGHT && isPushBlock(getBlockAtPos(block, y)) && dest >= 0 &&
                         dest < CELL_SIZE * mapLength && destId < PLACEHOLDER &&
                         !isSolidBlock(destId) && !isPushBlock(destId);
    if (!canPush) {
        pushForce = 0;
        return;
    }
    if (++pushForce < PUSH_FRAMES) return;
    // The result is 1 only for a newly taken slot. With all slots busy nothing moves or sounds,
    // and the count starts over for another four frames.
    if (startAnim(block, y, dir > 0 ? ANIM_PUSH_RIGHT : ANIM_PUSH_LEFT)) playSFX(SFX_KLACK);
    pushForce = 0;
}

// Both horizontal movements; returns 1 when the figure counts as walking left.
static int walkSideways(Figure* figure, int left, int right, int crawl, int minX) {
    // Two pixels are taken only from an even x. Then both pixels about to be entered lie in one
    // cell, so a single probe column is enough, and strides land exactly on multiples of 8.
    const int s = (crawl || (figure->x & 1)) ? 1 : 2;
    // A key breaks off a stride the other way at once. Without one, a rightward stride let go at x
    // = 34 still runs through 36 and 38 to 40.
    if (left) {
        last_right = 0;
        last_left = 0;
    } else if (right) {
        last_left = 0;
    }
    if (right || (last_right && (figure->x & 7))) {
        last_right = 1;
        const int probe = figure->x + 16;
        if (!isSolidPos(probe, figure->y + 1) && !isSolidPos(probe, figure->y + 16 - s)) {
            figure->x += s;
            pushForce = 0;
        } else {
            last_right = 0;
            push(figure, 1);
        }
    } else {
        last_right = 0;
    }
    int walkingLeft = 0;
    if (left || (last_left && (figure->x & 7))) {
        last_left = 1;
        const int probe = figure->x - 1;
        // At the left limit the figure stays put but still counts as walking, so its legs keep
        // moving.
        if (figure->x <= minX) {
            walkingLeft = 1;
        } else if (!isSolidPos(probe, figure->y + 1) && !isSolidPos(probe, figure->y + 16 - s)) {
            figure->x -= s;
            pushForce = 0;
            walkingLeft = 1;
        } else {
            last_left = 0;
            push(figure, -1);
        }
    } else {
        last_left = 0;
    }
    return walkingLeft;
}

static void animateWalk(Figure* figure, int walkingLeft) {
    if (last_right) {
        figure->walkCount += 1;
        figure->sprite = ((figure->walkCount / 3) & 3) + FIGURE_WALK_RIGHT;
    }
    if (walkingLeft) {
        figure->walkCount -= 1;
        // walkCount may be negative: -3 / 3 is -1, which the mask turns into frame 3, sprite 8, so
        // the cycle runs backwards.
        figure->sprite = ((figure->walkCount / 3) & 3) + FIGURE_WALK_LEFT;
        figure->timer = 0;
    } else if (last_right) {
        figure->timer = 0;
    } else {
        figure->timer += 1;
        if (figure->timer >= IDLE_FRAMES) {
            figure->sprite = FIGURE_FRONT;
            figure->walkCount = 0;
        } else if (figure->sprite >= FIGURE_WALK_RIGHT && figure->sprite < FIGURE_WALK_RIGHT + WALK_FRAMES) {
            figure->sprite = FIGURE_STAND_RIGHT;
        } else if (figure->sprite >= FIGURE_WALK_LEFT && figure->sprite < FIGURE_WALK_LEFT + WALK_FRAMES) {
            figure->sprite = FIGURE_STAND_LEFT;
        }
    }
}

static void startJump(Figure* figure, int jump) {
    const int x = figure->x, y = figure->y;
    // jumpLock is released in walk only when the key is up, so holding it gives one jump. A
    // pending bounce allows a full jump in mid-air; without one it becomes the small hop.
    if (jump && !figure->jumpLock &&
        (isSolidPos(x, y + 16) || isSolidPos(x + 15, y + 16) || figure->bounce ||
         figure->platform >= 0)) {
        figure->dy = JUMP_DY;
        figure->jumpLock = 1;
        figure->bounce = 0;
        // walk tests platform right after this, so the figure must be let go here for fall to
        // apply the jump.
        figure->platform = -1;
    } else if (figure->bounce) {
        figure->dy = HOP_DY;
        figure->bounce = 0;
    }
}

static int blockedAbove(int x, int y) { return isSolidPos(x, y) || isLeathalPos(x, y) != 0; }

// Rides the platform the figure stands on; returns 1 when it was crushed.
static int ride(Figure* figure, const Platform* p) {
    const int x = figure->x;
    figure->y = p->y - 16;
    if (!onCellEdge(figure->y)) {
        figure->dy = STAND_DY;
    } else if (p->dy < 0) {
        // A rising platform needs this test only on a cell edge, where the head is about to enter
        // a new row: with p->y = 96 the figure is at 80 and the row from 64 is probed.
        const bool crushed = x < 0 || x + 15 >= CELL_SIZE * mapLength ||
                             blockedAbove(x, p->y - 32) || blockedAbove(x + 15, p->y - 32);
        if (crushed) {
            figureDying(figure, messageText(MSG_SMASHED), ANIM_CRUSHED);
            return 1;
        }
    } else {
        if (p->dy > 0 && (isSolidPos(x, p->y) || isSolidPos(x + 15, p->y))) {
            figure->y = cellCorner(figure->y);
            figure->platform = -1;
        }
        figure->dy = STAND_DY;
    }
    return 0;
}

static void fall(Figure* figure) {
    figure->y += figure->dy / 4;
    figure->dy += 1;
    // Landing pulls the figure up out of the floor: from y = 142 with dy = 20 it reaches 147, its
    // feet at 163 are in the solid row from 160, and y becomes 144.
    if (isSolidPos(figure->x, figure->y + 16) || isSolidPos(figure->x + 15, figure->y + 16)) {
        figure->y = cellCorner(figure->y);
        figure->dy = STAND_DY;
    }
}

static void touchHazards(Figure* figure) {
    const int x = figure->x, y = figure->y;
    // The corners are set in by two pixels, so merely grazing a hazard with the sprite's edge does
    // no harm.
    const int px[4] = {x + 2, x + 13, x + 13, x + 2};
    const int py[4] = {y + 2, y + 2, y + 13, y + 13};
    for (int i = 0; i < 4; i++) {
        const int id = isLeathalPos(px[i], py[i]);
        if (id == EMPTY) continue;
        if (id == SEA_MINE) {
            if (startAnim(px[i], py[i], ANIM_MINE)) playSFX(SFX_KRACK);
            figureDying(figure, messageText(MSG_BLOWN_UP), 0);
        } else {
            figureDying(figure, messageText(MSG_IMPALED), ANIM_CUT);
        }
        return;
    }
}

// A one-way door closes once the figure no longer overlaps its cell.
static void passOneWay(Figure* figure) {
    const int y = figure->y + 8;
    int found = 0, cx = 0;
    if (getBlockAtPos(figure->x, y) == ONE_WAY_DOOR) {
        found = 1;
        cx = cellCorner(figure->x);
    } else if (getBlockAtPos(figure->x + 15, y) == ONE_WAY_DOOR) {
        found = 1;
        cx = cellCorner(figure->x + 15);
    }
    const int cy = cellCorner(y);
    // This compares with the door remembered from the previous frame, so it must come before
    // oneWayX and oneWayY are overwritten. Stepping straight from one door into another closes the
    // first.
    if (figure->onOneWay && (!found || cx != figure->oneWayX || cy != figure->oneWayY)) {
        if (startAnim(figure->oneWayX, figure->oneWayY, ANIM_ONEWAY)) playSFX(SFX_TRDOOR);
    }
    figure->onOneWay = found;
    if (found) {
        figure->oneWayX = cx;
        figure->oneWayY = cy;
    }
}

static void takeItem(Figure* figure) {
    const int cx = figure->x + 8, cy = figure->y + 8;
    switch (getBlockAtPos(cx, cy)) {
    case EXTRA_LIFE:
        // Until the slot's update empties the cell, another touch only restarts the slot and
        // returns 0, so the life is added once.
        if (startAnim(cx, cy, ANIM_VANISH)) addLife();
        break;
    case RING:
        if (startAnim(cx, cy, ANIM_VANISH)) playSFX(SFX_CHEW);
        eatStar(figure);
        break;
    case BONUS:
        setBlock(cx >> 4, cy >> 4, BONUS_EATEN);
        playSFX(SFX_CHEW);
        addScore(20);
        break;
    default:
        break;
    }
}

static void takeCheckpoint(Figure* figure) {
    const int px = figure->x + 8, py = figure->y + 14;
    // The cell still reads FLAG_DOWN for the first six updates of the flag animation; checkpoint
    // keeps those frames from restarting it.
    if (checkpoint || getBlockAtPos(px, py) != FLAG_DOWN) return;
    setStart(cellCorner(px), cellCorner(py), 1);
    if (startAnim(px, py, ANIM_FLAG)) {
        playSFX(SFX_KNIRK);
        checkpoint = 1;
    }
}

static void bumpHead(Figure* figure) {
    const int x = figure->x, y = figure->y;
    if (!isSolidPos(x, y) && !isSolidPos(x + 15, y)) return;
    const int id = getBlockAtPos(x + 8, y);
    if (id == BREAKABLE) {
        if (startAnim(x + 8, y, ANIM_BREAK)) playSFX(SFX_KRACK);
        addScore(1);
    } else if (id == BUMP) {
        if (startAnim(x + 8, y, ANIM_BUMP)) playSFX(SFX_KLONK);
    }
    // Rounds up to the next cell edge, 157 to 160, which takes the head out of the block.
    figure->y = cellCorner(y + 15);
    figure->dy = STAND_DY;
}

static void crumbleFloor(int x, int y) {
    // The slot's first update replaces CRUMBLING with another id, so standing on does not restart
    // the animation.
    if (getBlockAtPos(x, y) == CRUMBLING) startAnim(x, y, ANIM_CRUMBLE);
}

static void touchMap(Figure* figure) {
    if (figure->y < 0 || figure->y >= MAP_HEIGHT) return;
    const int doorCell = getBlockAtPos(figure->x, figure->y);
    if (doorCell == DOOR_OPEN_BR) figure->madeIt = 1;
    if (doorCell == DOOR_CLOSED_BR) figure->atClosedDoor = 1;
    touchHazards(figure);
    passOneWay(figure);
    const int tx = figure->x + 8, ty = figure->y + 15;
    if (getBlockAtPos(tx, ty) == HIDDEN_TRAP && startAnim(tx, ty, ANIM_TRAP)) playSFX(SFX_BOINK);
    takeItem(figure);
    takeCheckpoint(figure);
    bumpHead(figure);
    const int fy = figure->y + 16;
    crumbleFloor(figure->x + 8, fy);
    // The outer feet count only when the middle has no solid ground, so a figure centred on firm
    // floor leaves crumbling neighbours alone.
    if (!isSolidPos(figure->x + 8, fy)) {
        crumbleFloor(figure->x, fy);
        crumbleFloor(figure->x + 15, fy);
    }
}

void walk(Figure* figure, int left, int right, int jump, int crawl, int minX) {
    if (figure->dying) {
        dyingMotion(figure);
        return;
    }
    animateWalk(figure, walkSideways(figure, left, right, crawl, minX));
    startJump(figure, jump);
    if (figure->platform >= 0) {
        // A crushed figure skips contacts and scrolling; dyingMotion takes over in the next frame.
        if (ride(figure, &platforms[figure->platform])) return;
    } else {
        fall(figure);
    }
    touchMap(figure);
    if (!jump) figure->jumpLock = 0;
    if (figure->x > minX + scrollTwo) {
        moveForward(2);
    } else if (figure->x > minX + scrollOne) {
        moveForward(1);
    }
    if (figure->dying) {
        dyingMotion(figure);
    } else if (figure->y >= FALL_OUT_Y) {
        killFigure(figure, messageText(MSG_FELL), 0);
    }
}
