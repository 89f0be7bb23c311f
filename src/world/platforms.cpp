// Moving platforms: each frame a platform moves one pixel, turns at cell
// boundaries in front of an obstacle or at the top and bottom rows, and
// tells whether the figure stands on it; coming down it can crush a
// figure in the cell just below it against the ground.
#include "world/platforms.h"

#include "world/anims.h"
#include "world/deaths.h"
#include "world/map.h"
#include "world/messages.h"

std::array<Platform, MAX_PLATFORMS> platforms{};
int pcount = 0;

static constexpr int TOP_Y = 0;       // pixels: platforms turn at the top row
static constexpr int BOTTOM_Y = 176;  // pixels: and at the bottom row

int addPlatform(int x, int y) {
    if (pcount >= MAX_PLATFORMS) return -1;
    platforms[pcount] = Platform{x, y, 1};
    return pcount++;
}

static int obstacle(int x, int y) { return block_type[getBlockAtPos(x, y)] != TYPE_PASSABLE; }

static void move(Platform* p) {
    if (p->dy == 0) return;
    p->y += p->dy;
    if (p->y % CELL_SIZE != 0) return;
    if (p->y == TOP_Y || p->y == BOTTOM_Y || obstacle(p->x, p->y + CELL_SIZE * p->dy)) p->dy = -p->dy;
}

int updatePlatform(Platform* p, Figure* figure) {
    move(p);
    if (!isActive(figure)) return 0;
    const int fx = figure->x, fy = figure->y, fdy = figure->dy;
    if (fx < p->x - 11 || fx > p->x + 12) return 0;
    const int top = p->y - 16;
    if (fdy >= 1 && fy >= top - fdy / 4 && fy <= top + fdy / 4) return 1;
    // Only a figure in the cell just below is caught between the platform
    // and the ground; one further down has a floor between them.
    if (p->y < fy && fy < p->y + 2 * CELL_SIZE && p->dy >= 1 && p->y % CELL_SIZE == 0 && p->y < BOTTOM_Y &&
        obstacle(p->x, p->y + 2 * CELL_SIZE)) {
        figureDying(figure, messageText(MSG_SMASHED), ANIM_CRUSHED);
    }
    return 0;
}

void updatePlatforms(Figure* figure) {
    figure->platform = -1;
    for (int i = 0; i < pcount; i++) {
        if (updatePlatform(&platforms[i], figure)) figure->platform = i;
    }
}
