// Title and options menus. Typed codes are the releases of the latest poll;
// the options rows also repeat while a direction is held, once every
// REPEAT_FRAMES + 1 frames.
#include "flow/menus.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "audio/music.h"
#include "audio/sound.h"
#include "flow/flags.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "input/config.h"
#include "input/input.h"
#include "input/settings.h"
#include "save/hiscores.h"
#include "sys/fps.h"
#include "view/frame.h"
#include "world/anims.h"
#include "world/level.h"
#include "world/map.h"
#include "world/messages.h"
#include "world/monsters.h"
#include "world/sfx.h"
#include "world/state.h"

static constexpr int SCAN_AHEAD = 336;   // pixels right of step: the column coming to life

// The prompt of each step of the two configuration runs.
static constexpr std::array<int, CFG_KEY_STEPS> keyPrompts = {
    MSG_PRESS_START_KEY, MSG_PRESS_LEFT_KEY, MSG_PRESS_RIGHT_KEY, MSG_PRESS_UP_KEY,
    MSG_PRESS_DOWN_KEY,  MSG_PRESS_JUMP_KEY, MSG_PRESS_PAUSE_KEY};
// Both prompt tables are indexed by cfgStep, so their order must follow the order in which a run
// asks.
static constexpr std::array<int, CFG_PAD_STEPS> padPrompts = {MSG_PRESS_START_BUTTON, MSG_PRESS_JUMP_BUTTON,
                                                              MSG_PRESS_PAUSE_BUTTON};

struct OptionRow {
    int label;   // message index
    int y;       // pixels
};
// Indexed by the ROW_ constants, as cfgIndex is; reordering the rows means changing both.
static constexpr std::array<OptionRow, OPTION_ROWS> rows = {{
    {MSG_CONFIGURE_KEYS, 112}, {MSG_CONFIGURE_PAD, 122},    {MSG_MUSIC_VOLUME, 132},
    {MSG_SFX_VOLUME, 142},     {MSG_RESET_TO_DEFAULT, 152}, {MSG_BACK_TO_MENU, 190},
}};
static constexpr int ROW_LABEL_X = 24;
static constexpr int ROW_VALUE_X = 192;
static constexpr int CURSOR_X = 14;

int menuStep(int item, int typed, int items) {
    if (typed == HELD_DOWN || typed == HELD_RIGHT) return item >= items ? 1 : item + 1;
    if (typed == HELD_UP || typed == HELD_LEFT) return item <= 1 ? items : item - 1;
    return item;
}

// Clamping may shorten a step: 98 goes up to 100 and 3 down to 0. A dir of 0 counts as down.
int volumeStep(int percent, int dir) {
    if (dir > 0) return std::min(percent + VOLUME_STEP, 100);
    return std::max(percent - VOLUME_STEP, 0);
}

// The slow scroll rests at the map's end and stops while a run waits for
// keys, so the player is not rushed.
static void slowScroll() {
    if (workflow == WORKFLOW_OPTIONS && cfgStatus) return;
    // The last step taken leaves the right screen edge at mapLength * CELL_SIZE - 1; the scan
    // below still runs each frame after that.
    if (step + SCREEN_W < mapLength * CELL_SIZE - 1) step++;
    tileScan(step + SCAN_AHEAD);
}

// The release that opened the menu must not choose an item in the next
// frame, so the world runs on until a poll brings no such release.
static void openMenu(Figure* figure, int frameCount) {
    // The caller has just seen such a release, so the body runs at least once and fetches a new
    // poll. The screen stays animated meanwhile, which discardTypedKeys would not do.
    while (actionTyped()) {
        updateAnims(figure);
        updateMonsters(figure);
        drawScreen(frameCount, figure, sessionOverlay(), 1);
        pollKeys(level, 0);
    }
    workflow = saved >= 1 ? ITEM_CONTINUE : ITEM_NEW_GAME;
}

// Called with workflow in 1..5, since titleFrame deals with the prompt and the overlays first.
// Only the two items that start a game return non-zero.
static int chooseItem() {
    switch (workflow) {
    case ITEM_NEW_GAME:
    case ITEM_CONTINUE: playSFX(SFX_JIPIE); return workflow;
    case ITEM_HISCORES: workflow = WORKFLOW_HISCORES; break;
    case ITEM_OPTIONS:
        workflow = WORKFLOW_OPTIONS;
        // Clearing cfgChanged here lets the back row skip the write when nothing was altered
        // during this visit.
        cfgIndex = cfgStatus = cfgCount = cfgUsed = cfgChanged = 0;
        break;
    case ITEM_EXIT:
        playSFX(SFX_AJ);
        escape = 1;
        break;
    }
    return 0;
}

// The order of the tests matters. The overlays' negative codes must be caught before menuStep,
// which would turn -3 into -2 on a typed down, and each overlay returns at once so that the
// release closing it does not also choose a title item.
int titleFrame(Figure* figure, int frameCount) {
    slowScroll();
    if (workflow == WORKFLOW_HISCORES) {
        if (actionTyped()) {
            workflow = ITEM_HISCORES;
            // Forgets the latest entry, so its row no longer blinks when the table is opened
            // again.
            hsRank = -1;
        }
        return 0;
    }
    if (workflow == WORKFLOW_OPTIONS) {
        optionsFrame();
        return 0;
    }
    if (workflow == 0 && actionTyped()) {
        openMenu(figure, frameCount);
        return 0;
    }
    if (actionTyped()) return chooseItem();
    // This also runs at the prompt: a typed direction there goes from 0 straight to item 1 or 5
    // without passing through openMenu.
    int next = menuStep(workflow, lastKeyTyped, TITLE_ITEMS);
    if (next != workflow) {
        workflow = next;
        playSFX(SFX_KLONK);
    }
    return 0;
}

static void changeVolume(int row, int dir) {
    // Set even when the volume already stands at its limit, so such a press still leads to a write
    // on leaving.
    cfgChanged = 1;
    if (row == ROW_MUSIC)
        _mus_volume_100_ = volumeStep(_mus_volume_100_, dir);
    else
        _sfx_volume_100_ = volumeStep(_sfx_volume_100_, dir);
    // Must come before the sample effect, which would otherwise play at the old volume.
    applyVolumes();
    if (row != ROW_MUSIC) playSFX(SFX_TADA);   // heard at the new volume
}

static void chooseRow() {
    if (cfgIndex == ROW_KEYS || cfgIndex == ROW_PAD) {
        startConfigRun();
        return;
    }
    // On the two volume rows this wait is all that start or jump does.
    waitKeyUp();
    if (cfgIndex == ROW_RESET) {
        resetDefaultControls();
        _mus_volume_100_ = DEFAULT_MUS_VOLUME_100;
        _sfx_volume_100_ = DEFAULT_SFX_VOLUME_100;
        applyVolumes();
        cfgChanged = 1;
        cfgCount = REPEAT_FRAMES;
    } else if (cfgIndex == ROW_BACK) {
        // Returns to the title menu with the options item still selected.
        workflow = ITEM_OPTIONS;
        if (cfgChanged) dumpConfig();
    }
}

// A direction counts when it was released in the latest poll or is held.
static int pressed(int key) { return lastKeyTyped == key || (lastKey & key); }

// A configuration run takes all input while cfgStatus is set. Otherwise start and jump act even
// during the repeat delay, while directions wait for it: after a move sets cfgCount to 10, ten
// frames only count down and the eleventh can move again. A direction released within those frames
// is lost.
void optionsFrame() {
    if (cfgStatus) {
        configRunFrame();
        return;
    }
    if (lastKeyTyped == HELD_START || lastKeyTyped == HELD_JUMP) {
        chooseRow();
        return;
    }
    if (cfgCount > 0) {
        cfgCount--;
        return;
    }
    // Left and right mean something on these two rows only; elsewhere they fall through to the
    // plain return and start no delay.
    int volumeRow = cfgIndex == ROW_MUSIC || cfgIndex == ROW_SFX;
    if (pressed(HELD_UP)) {
        cfgIndex = cfgIndex == 0 ? OPTION_ROWS - 1 : cfgIndex - 1;
    } else if (pressed(HELD_DOWN)) {
        cfgIndex = cfgIndex == OPTION_ROWS - 1 ? 0 : cfgIndex + 1;
    } else if (volumeRow && pressed(HELD_RIGHT)) {
        changeVolume(cfgIndex, 1);
    } else if (volumeRow && pressed(HELD_LEFT)) {
        changeVolume(cfgIndex, -1);
    } else {
        return;
    }
    cfgCount = REPEAT_FRAMES;
}

static void drawHiscores(int frameCount) {
    darken();
    drawTextCenterAt(screen, messageText(MSG_HISCORES), 16, fontbig);
    for (int i = 0; i < HISCORE_COUNT; i++) {
        // A rank of -1 matches no row, so nothing blinks without a recent entry.
        if (i == hsRank && (frameCount & BLINK_BIT)) continue;
        int y = 48 + 18 * i;
        char text[16];
        // The precision caps the copy at HISCORE_NAME characters, so a stored name needs no
        // terminator to be printed.
        std::snprintf(text, sizeof text, "%.*s", HISCORE_NAME, hiscores[i].name);
        drawTextAt(screen, text, 48, y, fontbig);
        // Padded with zeros to five digits: 450 shows as 00450.
        std::snprintf(text, sizeof text, "%05d", (int)hiscores[i].score);
        drawTextAt(screen, text, 192, y, fontbig);
    }
}

static void drawRowValue(int row) {
    // Declared at function level because value may point into it until the draw at the end.
    char text[8];
    const char* value = nullptr;
    if (row == ROW_KEYS) value = messageText(MSG_PAD_PRESS_START);
    if (row == ROW_PAD) value = messageText(joystick ? MSG_PAD_PRESS_START : MSG_NOT_AVAILABLE);
    if (row == ROW_MUSIC || row == ROW_SFX) {
        std::snprintf(text, sizeof text, "%d", row == ROW_MUSIC ? _mus_volume_100_ : _sfx_volume_100_);
        value = text;
    }
    // The reset and back rows leave value null and show only their label.
    if (value) drawTextAt(screen, value, ROW_VALUE_X, rows[row].y, font);
}

static void drawOptions() {
    darken();
    drawTextCenterAt(screen, messageText(MSG_OPTIONS), 64, fontbig);
    drawTextCenterAt(screen, VERSION_LINE, 216, fontbig);
    if (cfgStatus) {
        // cfgIndex still names the row that started the run, as optionsFrame moves no cursor while
        // cfgStatus is set.
        int prompt = cfgIndex == ROW_KEYS ? keyPrompts[cfgStep] : padPrompts[cfgStep];
        drawTextCenterAt(screen, messageText(prompt), 124, font);
        if (cfgUsed) drawTextCenterAt(screen, messageText(MSG_ALREADY_USED), 140, font);
        return;
    }
    drawTextAt(screen, ">", CURSOR_X, rows[cfgIndex].y, font);
    for (int row = 0; row < OPTION_ROWS; row++) {
        drawTextAt(screen, messageText(rows[row].label), ROW_LABEL_X, rows[row].y, font);
        drawRowValue(row);
    }
}

// Call it only with an overlay open: any workflow other than the hiscore table draws the options.
void drawOverlay(int frameCount) {
    if (!skipFrame) {
        if (workflow == WORKFLOW_HISCORES)
            drawHiscores(frameCount);
        else
            drawOptions();
        flipScreen();
    }
    // Outside the test, so a skipped frame is paced too.
    controlFPS();
}
