// The monster table and one frame of each monster: walking or flying
// straight, turning at walls, falling with a growing speed, the stomp from
// above and the deadly touch, the stun and death timers, and removal once
// far from the view.
#include "world/monsters.h"

#include "world/deaths.h"
#include "world/map.h"
#include "world/messages.h"
#include "world/sfx.h"
#include "world/state.h"

std::array<Monster, MONST_SLOTS> monst{};

static constexpr int SQUASHED_FRAMES = 120;  // a stomped masky lies this long
static constexpr int STUN_FRAMES = 226;      // a stomped skull wakes after this
static constexpr int EYE_DEATH_FRAMES = 12;  // a stomped wingedeye falls apart this long
static constexpr int STOMP_POINTS = 3;
static constexpr int STOMP_DY = 8;           // quarter pixels: falling fast enough to stomp
static constexpr int BEHIND_RANGE = 250;     // pixels left of the view before removal
static constexpr int AHEAD_RANGE = 500;      // pixels right of the view before removal
static constexpr int FALLEN_Y = 200;         // pixels: below this the monster has left the map

int startMonster(int x, int y, int kind) {
    for (Monster& m : monst) {
        if (m.active) continue;
        setMonster(&m, x, y, kind);
        return 1;
    }
    return 0;
}

void setMonster(Monster* m, int x, int y, int kind) {
    m->x = x;
    m->y = y;
    m->dx = kind == SKULL ? -2 : -1;
    m->savedDx = m->dx;
    m->fall = 0;
    m->anim = 0;
    m->kind = kind;
    m->hits = 0;
    m->active = 1;
    m->stompable = kind == MASKY || kind == WINGEDEYE || kind == SKULL;
}

void killMonster(Monster* m) { m->active = 0; }

void killMonsters() {
    for (Monster& m : monst) killMonster(&m);
}

static void moveSideways(Monster* m) {
    if (m->dx != 0 && m->y % CELL_SIZE == 0) {
        const int probe = m->dx < 0 ? m->x + m->dx : m->x + 16;
        if (!isSolidPos(probe, m->y) && !isSolidPos(probe, m->y + 15)) {
            m->x += m->dx;
        } else {
            m->dx = -m->dx;
        }
    } else if (m->kind == MASKY && m->anim == SQUASHED_FRAMES) {
        m->active = 0;
    }
}

static void land(Monster* m) {
    m->y &= ~(CELL_SIZE - 1);
    m->fall = 3;
}

static int hasGravity(int kind) {
    return kind != WINGEDEYE && kind != WINGEDEYE_STOMPED && kind != ACIDFISH;
}

// A walking skull on a cell corner steps over a gap one cell wide.
static int skullBridges(const Monster* m) {
    if (m->kind != SKULL || m->dx == 0 || m->x % CELL_SIZE != 0 || m->y % CELL_SIZE != 0) return 0;
    const int probe = m->dx < 0 ? m->x - 1 : m->x + 16;
    return !isSolidPos(probe, m->y) && isSolidPos(probe, m->y + 16);
}

static void fallDown(Monster* m) {
    const bool outside = m->x < 0 || m->x >= CELL_SIZE * mapLength;
    if (outside || isSolidPos(m->x, m->y + 16) || isSolidPos(m->x + 15, m->y + 16) ||
        skullBridges(m)) {
        land(m);
        return;
    }
    m->y += m->fall / 3;
    m->fall += 1;
}

static void stomp(Monster* m, Figure* figure) {
    switch (m->kind) {
    case MASKY:
        m->dx = 0;
        m->anim = 0;
        playSFX(SFX_BLUBB);
        addScore(STOMP_POINTS);
        break;
    case WINGEDEYE:
        playSFX(SFX_BAT);
        m->kind = WINGEDEYE_STOMPED;
        m->anim = 0;
        m->dx = 0;
        addScore(STOMP_POINTS);
        break;
    case SKULL:
        playSFX(SFX_KLACK);
        m->savedDx = m->dx;
        m->anim = 0;
        m->dx = 0;
        m->hits += 1;
        if (m->hits == 1) addScore(STOMP_POINTS);
        break;
    default:
        break;
    }
    figure->bounce = 1;
}

static void meetFigure(Monster* m, Figure* figure) {
    if (!isActive(figure) || m->dx == 0) return;
    const int fx = figure->x, fy = figure->y;
    if (m->stompable && fx >= m->x - 15 && fx <= m->x + 16 && fy >= m->y - 15 && fy < m->y &&
        figure->dy >= STOMP_DY) {
        stomp(m, figure);
    } else if (fx >= m->x - 12 && fx <= m->x + 13 && fy >= m->y - 9 && fy <= m->y + 10) {
        figureDying(figure, messageText(REASONS[m->kind - 1]), DEATH_ANIM[m->kind - 1]);
        playSFX(SFX_AJ);
    }
}

void updateMonster(Monster* m, Figure* figure, int viewX) {
    if (!m->active) return;
    m->anim += 1;
    if (isSolidPos(m->x + 8, m->y + 8)) m->active = 0;
    moveSideways(m);
    if (hasGravity(m->kind)) fallDown(m);
    meetFigure(m, figure);
    if (m->anim >= STUN_FRAMES && m->kind == SKULL && m->dx == 0) {
        m->dx = -m->savedDx;
    } else if (m->anim >= EYE_DEATH_FRAMES && m->kind == WINGEDEYE_STOMPED) {
        m->active = 0;
    }
    if (m->x + BEHIND_RANGE < viewX || m->x - AHEAD_RANGE > viewX || m->y > FALLEN_Y) m->active = 0;
}

void updateMonsters(Figure* figure) {
    for (Monster& m : monst) updateMonster(&m, figure, step);
}
