// Story pictures and the level-complete sequence. A picture is loaded,
// shown and freed at once; none stays in memory. Closing the window passes
// every remaining picture after one look, and the session handles the rest.
#include "flow/story.h"

#include <array>
#include <cstdio>

#include "audio/music.h"
#include "audio/sound.h"
#include "flow/flags.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "input/input.h"
#include "sys/clock.h"
#include "sys/fps.h"
#include "view/frame.h"
#include "world/messages.h"
#include "world/sfx.h"
#include "world/state.h"

// Shows captioned pictures and runs the animated sequence after a finished level. The table's
// order is the order of the story: storyLine and closeStory take index ranges from it, and
// showPicture blocks on each picture until a key or escape ends the wait. levelComplete has its
// own paced loop, whose frame count decides when each bonus is added and shown. The picture waits
// run without controlFPS, so initFPS follows them before paced frames resume.
struct StoryPicture {
    char letter;   // of the entry "story%c"
    int caption;   // message index
};
static constexpr std::array<StoryPicture, 5> pictures = {{
    {'a', MSG_HAPPILY_TOGETHER}, {'b', MSG_SUDDENLY}, {'c', MSG_RINGS_OR_SHE_DIES},
    {'d', MSG_YOU_ARE_SAFE},     {'e', MSG_THE_END},
}};
static constexpr int FIRST_OPENING = 0;   // index of the first picture before level 1
static constexpr int LAST_OPENING = 2;    // the picture before every other level
static constexpr int FIRST_CLOSING = 3;

static constexpr int CAPTION_BAR_Y = 200;
static constexpr int CAPTION_Y = 208;


static void showPicture(const StoryPicture& picture, int lvl) {
    // Seven bytes are used: "storya" and its terminator.
    char name[8];
    std::snprintf(name, sizeof name, "story%c", picture.letter);
    SDL_Surface* image = loadGFX(name, 0, 0, 0, 0);
    blitImage(image, 0, 0, screen);
    freeSurface(image);
    fillRect(screen, 0, CAPTION_BAR_Y, SCREEN_W, SCREEN_H - CAPTION_BAR_Y, BLACK);
    drawTextCenterAt(screen, messageText(picture.caption), CAPTION_Y, fontbig);
    flipScreen();
    while (!actionTyped() && !escape) {
        pollKeys(lvl, 0);
        clockDelay(POLL_MS);
    }
    // Otherwise the key release that ended this picture could also pass the next one at once.
    discardTypedKeys(lvl);
}

void storyLine(int lvl) {
    // Level 1 shows indices 0, 1 and 2; level 4 shows index 2 alone.
    int first = lvl == 1 ? FIRST_OPENING : LAST_OPENING;
    for (int i = first; i <= LAST_OPENING; i++) showPicture(pictures[i], lvl);
    fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, BLACK);
    initFPS();
}

void closeStory() {
    for (int i = FIRST_CLOSING; i < (int)pictures.size(); i++) showPicture(pictures[i], level);
    initFPS();
}

static void drawBonuses(int t, const char* timeText, const char* lifeText) {
    darken();
    drawTextCenterAt(screen, messageText(MSG_CONGRATULATIONS), 70, fontbig);
    if (t >= TIME_BONUS_FRAME) drawTextCenterAt(screen, timeText, 110, fontbig);
    if (t >= LIFE_BONUS_FRAME) drawTextCenterAt(screen, lifeText, 130, fontbig);
    // level is still the finished one here, since levelExit raises it afterwards; the last level
    // announces no next stage.
    if (level < LAST_LEVEL && !(t & BLINK_BIT)) {
        drawTextCenterAt(screen, messageText(MSG_NEXT_STAGE), 160, fontbig);
        drawTextCenterAt(screen, messageText(MSG_COMING_UP), 180, fontbig);
    }
}

void levelComplete(Figure* figure, ModPlugFile** music) {
    playSFX(SFX_JIPIE);
    int timeBonus = timeLeft / 60;
    char timeText[64];
    char lifeText[64];
    std::snprintf(timeText, sizeof timeText, "%s: %d", messageText(MSG_TIME_BONUS), timeBonus);
    // Formatted before the loop, so a life awarded at AWARD_FRAME does not change the count on
    // screen.
    std::snprintf(lifeText, sizeof lifeText, "%s: %d", messageText(MSG_LIFE_BONUS), lives);
    stopMusic(*music);
    *music = loadMusic(MUSIC_LEVELCOMPLETE);
    if (*music) MP_PlayMusic(*music, 0);
    figure->active = 0;
    initFPS();
    int award = 0;
    for (int t = COMPLETE_FIRST_FRAME; t < COMPLETE_END_FRAME; t++) {
        checkInput();
        lastKey = lastKeyTyped = 0;   // nothing cuts the sequence short
        // The bonuses stay outside the skipFrame test, so a frame that is not drawn still scores;
        // each t comes once, so each bonus is added once.
        if (t == TIME_BONUS_FRAME) award = addScore2(timeBonus, 0);
        // The |= keeps the time bonus's result, and two awarding bonuses still give one life.
        if (t == LIFE_BONUS_FRAME) award |= addScore2(lives, 0);
        if (t == AWARD_FRAME && award) addLife();
        drawScreen(t, figure, sessionOverlay(), 0);
        if (!skipFrame) {
            drawBonuses(t, timeText, lifeText);
            flipScreen();
        }
        controlFPS();
    }
}
