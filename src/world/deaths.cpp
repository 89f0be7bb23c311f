// The two ways the figure dies, the clock and the air supply of a life,
// and the placing of a new figure on the ground below its start.
#include "world/deaths.h"

#include <cstdio>

#include "world/anims.h"
#include "world/map.h"
#include "world/messages.h"
#include "world/sfx.h"
#include "world/state.h"

int inWater = 0;

static constexpr int FLUNG_DY = -16;     // quarter pixels: the leap of a death without animation
static constexpr int AIR_REFILL_BELOW = 619;
static constexpr int LOWEST_Y = MAP_HEIGHT - CELL_SIZE;  // pixels: a figure standing on the map's bottom

static void setMessage(const char* message) {
    std::snprintf(messageString, sizeof messageString, "%s", message);
}

void placeFigure(Figure* figure, int x, int y) {
    figure->x = x;
    figure->y = y;
    figure->active = 1;
    figure->dying = 0;
    figure->madeIt = 0;
    figure->atClosedDoor = 0;
    figure->onOneWay = 0;
    figure->bounce = 0;
    figure->jumpLock = 0;
    figure->sprite = FIGURE_FRONT;
    figure->deathAnim = 0;
    figure->dy = 0;
    figure->walkCount = 0;
    figure->timer = 0;
}

int isActive(const Figure* figure) { return figure->active && !figure->dying; }

int haveMadeit(const Figure* figure) { return figure->active && figure->madeIt > 0; }

void figureDying(Figure* figure, const char* message, int anim) {
    if (figure->dying) return;
    figure->dying = 1;
    figure->timer = 0;
    setMessage(message);
    playSFX(SFX_AJ);
    figure->deathAnim = anim;
    if (anim > 0) {
        figure->dy = 0;
        startAnim(figure->x, figure->y, anim);
    } else {
        figure->dy = FLUNG_DY;
    }
}

void killFigure(Figure* figure, const char* message, int anim) {
    figure->active = 0;
    figure->timer = GONE_WAIT;
    setMessage(message);
    if (anim >= 1 && figure->deathAnim == 0) startAnim(figure->x, figure->y, anim);
}

// Without ground below the start the figure is put on the map's bottom
// edge, from where it falls out of the map.
void placeLife(Figure* figure) {
    int y = starty;
    while (y < LOWEST_Y && !isSolidPos(startx, y + 16)) y++;
    placeFigure(figure, startx, y);
    inWater = 0;
}

void updateTimeAndAir(Figure* figure) {
    timeLeft -= 1;
    if (timeLeft == 0) killFigure(figure, messageText(MSG_TIME_UP), 0);
    if (isWet(figure)) {
        airLeft -= 1;
        if (airLeft == 0) figureDying(figure, messageText(MSG_DROWNED), ANIM_DROWNING);
        if (isActive(figure) && !inWater) {
            playSFX(SFX_SPLASH);
            inWater = 1;
        }
        return;
    }
    inWater = 0;
    if (isActive(figure) && airLeft < AIR_REFILL_BELOW) airLeft += 2;
}

int lifeOver(Figure* figure) {
    if (figure->active) return 0;
    figure->timer -= 1;
    return figure->timer <= 0;
}
