// The session's level loop and frame loop. Every frame ends in one of three
// ways: play on, enter a level (the same one again, the next, or the
// title), or end the session. Entering a level is the one place where a
// map is loaded, the figure placed and a level's music started.
#include "flow/session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/music.h"
#include "audio/sound.h"
#include "flow/hiscore_entry.h"
#include "flow/menus.h"
#include "flow/story.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "input/input.h"
#include "res/files.h"
#include "res/zda.h"
#include "save/savegame.h"
#include "sys/clock.h"
#include "sys/error.h"
#include "sys/fps.h"
#include "view/frame.h"
#include "world/anims.h"
#include "world/deaths.h"
#include "world/level.h"
#include "world/messages.h"
#include "world/monsters.h"
#include "world/play.h"
#include "world/sfx.h"
#include "world/state.h"

static_assert(LAST_LEVEL == LEVEL_COUNT - 1, "one level name per level and the title");

static constexpr int QUIT_FRAME = 32;        // frame count of the picture under the quit question
static constexpr int HURRIED_Y = 2500;       // pixels: below the map, so a death ends at once
static constexpr int FADE_IN_MS = 300;
static constexpr int CREDITS_STEPS = 16;     // frames per character of the credits line


enum FrameResult { PLAY_ON, ENTER_LEVEL, END_SESSION };

struct Session {
    Figure figure;
    ModPlugFile* music;  // the tune that is playing, null for none
    int newMusic;        // 0/1: the next level entry starts the level's tune
    int t;               // frames since the level was entered
    int test;            // 0/1: every level is the test level
};
static Session s;

void newGame(int rank) {
    initVars0();
    workflow = 0;
    hsRank = rank;
    if (!scroller) scroller = messageText(MSG_CREDITS);
    scrollmax = (int)std::strlen(scroller);
    scrollidx = scrolldx = 0;
}

void initStuff() {
    initVars();
    useSound = 1;
    left = right = jump = crawl = space = 0;
    lastKey = lastKeyTyped = 0;
    escape = paused = 0;
    newGame(-1);
    freeBlocks();   // a second session in one run cuts the sheet anew
    initBlocks();
    loadSFX();
    saved = 0;
}

int loadLevelFile(const char* name) {
    long size = 0;
    unsigned char* bytes = name ? loadZDAFile(ZDA_MAPS, name, "bin", &size) : loadBINFile(TEST_LEVEL, &size, LEVEL_MAX_BYTES);
    int result = loadLevelData(bytes, bytes ? size : 0);
    free(bytes);
    return result;
}

static void stopTune() {
    stopMusic(s.music);
    s.music = nullptr;
}

static void startLevelTune() {
    stopTune();
    int id = level < 1 ? MUSIC_TITLE : (level - 1) % LAST_LEVEL + 1;
    s.music = loadMusic(id);
    if (s.music) MP_FadeInMusic(s.music, -1, FADE_IN_MS);
}

// 0 when a leave request ends the session instead.
static int enterLevel() {
    if (escape) return 0;
    initLife();
    fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, BLACK);
    const char* name = s.test ? nullptr : levelNames[level];
    if (loadLevelFile(name) == -1) error("Can't load file", name ? name : TEST_LEVEL);
    if (level == 0) {
        s.figure = Figure{};
        s.figure.timer = GONE_WAIT;
        s.figure.platform = -1;
        messageString[0] = '\0';
        inWater = 0;
    } else {
        placeLife(&s.figure);
    }
    if (s.newMusic) startLevelTune();
    paused = 0;
    initFPS();
    s.t = 0;
    return 1;
}

// A level from its start: the restart position of its own marker, its
// own tune.
static FrameResult freshLevel() {
    setStart(START_X, START_Y, 0);
    stopTune();
    s.newMusic = 1;
    discardTypedKeys(level);
    return ENTER_LEVEL;
}

static FrameResult backToTitle() {
    newGame(-1);
    done = 0;
    escape = 0;
    return freshLevel();
}

static FrameResult endOfGame() {
    discardTypedKeys(level);
    closeStory();
    if (escape) escape = done = 0;
    int rank = checkHiscore(&s.figure);
    newGame(rank);
    if (rank >= 0) workflow = WORKFLOW_HISCORES;
    return freshLevel();
}

static FrameResult startGame(int item) {
    level = item == ITEM_NEW_GAME ? 1 : saved + 1;
    workflow = 0;
    discardTypedKeys(level);
    // A save of the last level leads straight to the ending; there is no
    // level after it to enter.
    if (level > LAST_LEVEL) return endOfGame();
    storyLine(level);
    if (escape) return backToTitle();
    return freshLevel();
}

// One paced frame of the game-over phase (scoreText shown) or of the
// continue question (scoreText null). The world goes on behind the texts;
// platforms and figure rest.
static void gameOverFrame(const char* scoreText) {
    pollKeys(level, 0);
    updateAnims(&s.figure);
    updateMonsters(&s.figure);
    drawScreen(s.t, &s.figure, sessionOverlay(), 0);
    if (!skipFrame) {
        if (scoreText) {
            drawTextCenterAt(screen, messageText(MSG_GAME_OVER), 96, fontbig);
            drawTextCenterAt(screen, scoreText, 136, fontbig);
            if (!(s.t & BLINK_BIT) && messageString[0]) drawTextCenterAt(screen, messageString, 116, fontbig);
        } else {
            darken();
            drawTextCenterAt(screen, messageText(MSG_CONTINUE), 96, fontbig);
            drawTextCenterAt(screen, messageText(MSG_LEFT_OR_RIGHT), 128, font);
        }
        flipScreen();
    }
    controlFPS();
    s.t++;
}

static int leftOrRightTyped() { return lastKeyTyped == HELD_LEFT || lastKeyTyped == HELD_RIGHT; }

// The last life is lost: the score is offered to the hiscore table, then
// left continues the same level from its start and right goes to the title.
static FrameResult gameOver() {
    stopTune();
    s.music = loadMusic(MUSIC_TITLE);
    if (s.music) MP_PlayMusic(s.music, -1);
    discardTypedKeys(level);
    char scoreText[64];
    std::snprintf(scoreText, sizeof scoreText, "%s: %d", messageText(MSG_SCORE), score);
    initFPS();
    while (!actionTyped()) gameOverFrame(scoreText);
    discardTypedKeys(level);
    messageString[0] = '\0';
    hsRank = checkHiscore(&s.figure);
    initFPS();
    while (!leftOrRightTyped()) gameOverFrame(nullptr);
    int goOn = lastKeyTyped == HELD_LEFT;
    escape = done = 0;
    int lost = level;
    newGame(hsRank);
    if (goOn)
        level = lost;
    else if (hsRank >= 0)
        workflow = WORKFLOW_HISCORES;
    return freshLevel();
}

static FrameResult endOfLife() {
    lives--;
    if (lives <= 0) return gameOver();
    messageString[0] = '\0';
    discardTypedKeys(level);
    s.newMusic = 0;   // the tune plays on through the restart
    return ENTER_LEVEL;
}

static FrameResult levelExit() {
    if (s.test) return END_SESSION;
    levelComplete(&s.figure, &s.music);
    level++;
    if (level > LAST_LEVEL) return endOfGame();
    if (level >= 2) saved = saveGame(level);
    return freshLevel();
}

// A leave request on the title or the test level: an open overlay only
// closes, anything else ends the session.
static FrameResult leave() {
    discardTypedKeys(level);
    if (workflow >= 0) return END_SESSION;
    workflow = -workflow;
    done = escape = 0;
    s.newMusic = 0;
    return ENTER_LEVEL;
}

// During the intro nothing moves; start or jump cuts it short on a real level.
static void introPoll() {
    checkInput();
    if (level > 0 && (lastKeyTyped == HELD_START || lastKeyTyped == HELD_JUMP)) s.t = INTRO_FRAMES;
    lastKeyTyped = lastKey = 0;
}

// Start or jump hurries a death along: a dying figure drops out of the map,
// the wait after it ends with the next frame. A death animation would hold
// the figure where it is and then put it back at its own height, so the
// figure is let go of it.
static void hurryDeath(Figure* f) {
    if (f->dying) {
        f->y = HURRIED_Y;
        f->deathAnim = 0;
    } else if (!f->active)
        f->timer = 1;
}

static void pauseMenu(Figure* f) {
    int next = menuStep(workflow, lastKeyTyped, PAUSE_ITEMS);
    if (next != workflow) {
        workflow = next;
        playSFX(SFX_KLONK);
        return;
    }
    if (lastKeyTyped != HELD_START && lastKeyTyped != HELD_JUMP) return;
    paused = 0;
    if (workflow == PAUSE_SUICIDE) {
        figureDying(f, messageText(MSG_SUICIDE), ANIM_SUICIDE);
        playSFX(SFX_AJ);
    } else if (workflow == PAUSE_EXIT) {
        escape = 1;
    } else if (workflow == PAUSE_GO_ON) {
        playSFX(SFX_JIPIE);
    }
    workflow = 0;
}

// Left leaves the level (escape stays set for the next frame); right
// resumes play exactly where it stopped.
static void quitQuestion(Figure* f) {
    skipFrame = 0;
    drawScreen(QUIT_FRAME, f, sessionOverlay(), 0);
    darken();
    drawTextCenterAt(screen, messageText(MSG_SURE_TO_QUIT), 96, fontbig);
    drawTextCenterAt(screen, messageText(MSG_LEFT_OR_RIGHT), 128, font);
    drawTextCenterAt(screen, messageText(MSG_HISCORE_LOST), 140, font);
    flipScreen();
    while (!leftOrRightTyped()) {
        checkInput();
        clockDelay(POLL_MS);
    }
    s.t++;
    if (lastKeyTyped == HELD_LEFT) {
        playSFX(SFX_AJ);
        return;
    }
    initFPS();
    done = escape = 0;
    playSFX(SFX_JIPIE);
}

static void advanceCredits() {
    if (++scrolldx < CREDITS_STEPS) return;
    scrolldx = 0;
    if (++scrollidx >= scrollmax) scrollidx = 0;
}

static FrameResult frame() {
    Figure* f = &s.figure;
    if (lifeOver(f) && level != 0 && !escape) return endOfLife();
    if (haveMadeit(f) && !escape) return levelExit();
    if (escape) return level > 0 ? backToTitle() : leave();
    if (level != 0 && s.t <= INTRO_FRAMES) {
        introPoll();
    } else {
        pollKeys(level, isActive(f));
        if (level > 0 && (lastKeyTyped == HELD_START || lastKeyTyped == HELD_JUMP)) hurryDeath(f);
        if (paused) {
            pauseMenu(f);
        } else {
            playFrame(f, left, right, jump, crawl);
            if (level == 0 && !f->active) {
                rand();   // later random draws depend on how long the title ran
                int item = titleFrame(f, s.t);
                if (item) return startGame(item);
            }
        }
    }
    int overlay = level == 0 && workflow < 0;
    drawScreen(s.t, f, sessionOverlay(), !overlay);
    if (level != 0 && escape)
        quitQuestion(f);
    else if (overlay)
        drawOverlay(s.t);
    else if (level == 0)
        advanceCredits();
    s.t++;
    return PLAY_ON;
}

void run(int test) {
    initStuff();
    s = Session{};
    s.test = test;
    s.newMusic = 1;
    if (test)
        level = -1;
    else
        saved = loadGame();
    setStart(START_X, START_Y, 0);
    for (FrameResult r = ENTER_LEVEL; r != END_SESSION;) {
        if (r == ENTER_LEVEL && !enterLevel()) break;
        r = frame();
    }
    stopTune();
}
