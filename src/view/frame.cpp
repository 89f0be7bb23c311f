// Frame composition. The message rules read only the figure's flags, the
// lives, the message text and the frame count, so a death, the level
// start and the pause menu each decide darkening and text in one place.
#include "view/frame.h"

#include <cstring>

#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "sys/fps.h"
#include "view/sprites.h"
#include "view/tiles.h"
#include "world/block_ids.h"
#include "world/deaths.h"
#include "world/messages.h"
#include "world/state.h"

static constexpr int MESSAGE_Y = 96;
static constexpr int HINT_Y = 120;
static constexpr int PAUSE_ITEM_Y = 124;
static constexpr int MENU_STEP = 18;         // pixels between the items of both menus
static constexpr int TITLE_ITEM_Y = 104;
static constexpr int TITLE_PROMPT_Y = 128;
static constexpr int TITLE_VERSION_Y = 208;
static constexpr int CREDITS_Y = 196;
static constexpr int LOGO_RAISE = 56;        // pixels the logo sits above the screen's centre

SDL_Surface* logo = nullptr;
SDL_Surface* background = nullptr;

static bool blinkOff(int frameCount) { return (frameCount & BLINK_BIT) != 0; }

static void drawBackdrop() {
    if (!background) {
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, BLACK);
        return;
    }
    drawLoop(background, step >> 1);
    fillRect(screen, 0, GAME_AREA_H, SCREEN_W, SCREEN_H - GAME_AREA_H, BLACK);
}

// Air keeps falling below 0 while a drowned figure stays wet; no part of
// a bar may reach past either end.
static void drawBar(int y, int value, int full, Uint32 colour, Uint32 rest) {
    int w = value <= 0 ? 0 : value >= full ? BAR_W : value * BAR_W / full;
    fillRect(screen, BAR_X, y, w, BAR_H, colour);
    fillRect(screen, BAR_X + w, y, BAR_W - w, BAR_H, rest);
}

static void drawBars() {
    drawTextAt(screen, messageText(MSG_HURRY), 4, 196, font);
    drawBar(TIME_BAR_Y, timeLeft, LIFE_TIME, RED, DRED);
    drawTextAt(screen, messageText(MSG_OXYGEN), 4, 206, font);
    drawBar(AIR_BAR_Y, airLeft, FULL_AIR, BLUE, DBLUE);
}

static void drawWorld(int frameCount, const Figure* figure) {
    drawTiles(frameCount, 0);
    drawPlatforms();
    drawMonsters();
    drawAnimations();
    if (frameCount > INTRO_FRAMES) drawFigure(figure);
    drawTiles(frameCount, 1);
}

static void drawIcon(int id, int x) { blitImage(blocks[id], x, STATUS_Y, screen); }

static int ringIcon() { return stars >= 2 ? FLAG_DOWN : stars == 1 ? FLAG_HALF : FLAG_UP; }

static void drawStatusLine() {
    drawIcon(FIGURE_FRONT, 16);
    drawTextAt(screen, "X", 40, STATUS_Y, fontbig);
    drawNumberAt(screen, lives, 64, STATUS_Y, 2, 1, fontbig);
    drawIcon(SCORE_ICON, 104);
    drawNumberAt(screen, score, 124, STATUS_Y, 4, 1, fontbig);
    drawIcon(RING, 196);
    drawNumberAt(screen, stars, 216, STATUS_Y, 2, 1, fontbig);
    drawIcon(ringIcon(), 256);
    drawNumberAt(screen, level, 276, STATUS_Y, 2, 1, fontbig);
}

// The texts of a menu from y down, one item a line; the selected one blinks.
static void drawMenu(const int* messages, int count, int y, int frameCount, int selected) {
    for (int item = 1; item <= count; item++, y += MENU_STEP) {
        if (item == selected && blinkOff(frameCount)) continue;
        drawTextCenterAt(screen, messageText(messages[item - 1]), y, fontbig);
    }
}

static void drawMessages(int frameCount, const Figure* figure, const Overlay& o) {
    bool alive = lives > 0, active = figure->active, dying = figure->dying, ownDeath = figure->deathAnim != 0;
    bool message = messageString[0] != 0, starting = frameCount <= INTRO_FRAMES;
    bool deathShown = alive && message && (!active || dying);
    if ((alive && message && (!active || (dying && !ownDeath))) || starting || o.paused) darken();
    if (o.paused) {
        static constexpr int items[] = {MSG_SUICIDE, MSG_GO_ON, MSG_EXIT};
        drawTextCenterAt(screen, messageText(MSG_PAUSE), MESSAGE_Y, fontbig);
        drawMenu(items, 3, PAUSE_ITEM_Y, frameCount, o.workflow);
        return;
    }
    if (o.escape) return;
    if (!blinkOff(frameCount)) {
        if (deathShown)
            drawTextCenterAt(screen, messageString, MESSAGE_Y, fontbig);
        else if (starting)
            drawTextCenterAt(screen, messageText(MSG_RUN), MESSAGE_Y, fontbig);
    }
    if (figure->atClosedDoor && active && !dying) {
        drawTextCenterAt(screen, messageText(MSG_FORGOT_RINGS), MESSAGE_Y, fontbig);
        drawTextCenterAt(screen, messageText(MSG_SUICIDE_HINT), HINT_Y, font);
    }
}

// The credits line from scrollidx, moving half a pixel a frame; an index
// past the text's end shows nothing rather than reading beyond it.
static void drawCredits(const Overlay& o) {
    const char* text = o.scroller ? o.scroller : messageText(MSG_CREDITS);
    if (o.scrollidx < 0 || o.scrollidx >= (int)strlen(text)) return;
    drawTextNAt(screen, text + o.scrollidx, CREDITS_SHOWN, -(o.scrolldx / 2), CREDITS_Y, font);
}

static void drawTitle(int frameCount, const Overlay& o) {
    if (o.workflow < 0) return;
    if (logo) blitImage(logo, (SCREEN_W - logo->w) >> 1, ((SCREEN_H - logo->h) >> 1) - LOGO_RAISE, screen);
    drawTextCenterAt(screen, VERSION_LINE, TITLE_VERSION_Y, fontbig);
    drawCredits(o);
    if (o.workflow == 0) {
        if (!blinkOff(frameCount)) drawTextCenterAt(screen, messageText(MSG_PRESS_START), TITLE_PROMPT_Y, fontbig);
        return;
    }
    static constexpr int items[] = {MSG_NEW_GAME, MSG_CONTINUE_GAME, MSG_HISCORES, MSG_OPTIONS, MSG_EXIT};
    drawMenu(items, 5, TITLE_ITEM_Y, frameCount, o.workflow);
}

void drawScreen(int frameCount, const Figure* figure, const Overlay& overlay, int present) {
    if (!skipFrame) {
        drawBackdrop();
        if (level > 0) drawBars();
        drawWorld(frameCount, figure);
        if (level != 0) {
            drawStatusLine();
            if (frameCount >= 0) drawMessages(frameCount, figure, overlay);
        } else {
            drawTitle(frameCount, overlay);
        }
    }
    if (!present) return;
    if (!skipFrame) flipScreen();
    controlFPS();
}
