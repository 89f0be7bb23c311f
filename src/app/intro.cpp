// Intro screens. The logo screen redraws only the two rectangles it moves
// over; the other two redraw everything every frame.
#include "app/intro.h"

#include <cmath>

#include "audio/music.h"
#include "audio/sound.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "input/input.h"
#include "sys/fps.h"
#include "world/messages.h"

// One full turn in SINE_STEPS entries, scaled by 1024 and cut toward zero, so that users can work
// in integers and shift the scale away.
static std::array<int, SINE_STEPS> makeTable(bool cosine) {
    std::array<int, SINE_STEPS> t{};
    for (int i = 0; i < SINE_STEPS; i++) {
        double a = 2.0 * M_PI * i / SINE_STEPS;
        t[i] = (int)((cosine ? std::cos(a) : std::sin(a)) * 1024.0);
    }
    return t;
}

const std::array<int, SINE_STEPS> tsin = makeTable(false);
const std::array<int, SINE_STEPS> tcos = makeTable(true);
int currentScreen = 0;

// --- the maker's logo ---

static SDL_Surface* vesk;
static SDL_Surface* tk_logo;
static ModPlugFile* music;
static int j;    // pixels: the logo's x
static int dj;   // frames: drives the picture's circling
// Where the picture was last drawn, kept so that the next render can erase it there.
static int gx, gy;

// The x that centres the logo: a width of 200 on a 320-pixel screen rests at 60. logoY() puts its
// bottom edge at row 180.
static int logoRest() { return (SCREEN_W - tk_logo->w) >> 1; }
static int logoY() { return 180 - tk_logo->h; }

static int veskInit() {
    vesk = loadGFX("tk-vesk", 1, 255, 0, 255);
    tk_logo = loadGFX("tk-logo", 1, 255, 0, 255);
    music = loadMusic(MUSIC_JINGLE);
    // The screen is cleared only here, since veskRender() erases no more than its two rectangles.
    // The logo then starts at 360, beyond the right edge.
    fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, BLACK);
    j = 360;
    dj = gx = gy = 0;
    return 0;
}

static int veskShutdown() {
    freeSurface(vesk);
    freeSurface(tk_logo);
    if (music) stopMusic(music);
    vesk = tk_logo = nullptr;
    music = nullptr;
    return 0;
}

// Returns 1 to end the screen. Keys are ignored while the logo slides in; after that jump or start
// ends it, and so does the end of the jingle. If no music was loaded, only a key does.
static int veskUpdate() {
    if (logoRest() < j) {
        dj++;
        return 0;
    }
    if (lastKeyTyped == HELD_JUMP || lastKeyTyped == HELD_START) return 1;
    if (!music) {
        dj++;
        return 0;
    }
    // The render that brings the logo to rest also starts the music, so this test is not reached
    // before playback was requested.
    if (!MP_PlayingMusic()) return 1;
    dj++;
    return 0;
}

static int veskRender(SDL_Surface* s) {
    // Both old rectangles are erased before anything is drawn; erasing the second one later could
    // cut into the freshly drawn picture.
    fillRect(s, gx, gy, vesk->w, vesk->h, BLACK);
    fillRect(s, j, logoY(), tk_logo->w, tk_logo->h, BLACK);
    // The shift by 7 turns 1024 into 8, so the picture swings up to 8 pixels around (160, 100),
    // three times as fast vertically as horizontally.
    gx = 160 - (vesk->w >> 1) + (tcos[dj % SINE_STEPS] >> 7);
    gy = 100 - (vesk->h >> 1) + (tsin[(3 * dj) % SINE_STEPS] >> 7);
    blitImage(vesk, gx, gy, s);
    int rest = logoRest();
    if (rest < j) {
        // The slide advances per rendered frame, not per update: from 360 to a rest at 60 takes
        // 150 renders. With an odd rest such as 61 it stops one pixel past it, at 60, which is why
        // the test is <= and not ==.
        j -= 2;
        if (j <= rest && music) MP_PlayMusic(music, 1);
    }
    blitImage(tk_logo, j, logoY(), s);
    return 0;
}

// --- the two text screens ---

struct Line {
    int message;
    int y;
    bool big;
};

static void drawLines(SDL_Surface* s, const Line* lines, int n) {
    fillRect(s, 0, 0, SCREEN_W, SCREEN_H, BLACK);
    for (int i = 0; i < n; i++) drawTextCenterAt(s, messageText(lines[i].message), lines[i].y, lines[i].big ? fontbig : font);
}

// Stands in for init and shutdown on screens that own no resources.
static int nothing() { return 0; }

// Ends on the release of up or jump, never on a press.
static int upOrJumpReleased() { return lastKeyTyped == HELD_UP || lastKeyTyped == HELD_JUMP; }

static int warningRender(SDL_Surface* s) {
    static const Line lines[] = {
        {MSG_WARNING_TITLE, 40, true},  {MSG_WARNING_1, 90, false},  {MSG_WARNING_2, 110, false},
        {MSG_WARNING_3, 120, false},    {MSG_WARNING_4, 130, false}, {MSG_WARNING_5, 150, false},
        {MSG_WARNING_6, 160, false},    {MSG_WARNING_7, 170, false}, {MSG_PRESS_UP, 200, false}};
    drawLines(s, lines, sizeof lines / sizeof lines[0]);
    return 0;
}

static int opensourceRender(SDL_Surface* s) {
    static const Line lines[] = {
        {MSG_NOTICE_TITLE, 40, true}, {MSG_NOTICE_1, 80, false},  {MSG_NOTICE_2, 90, false},
        {MSG_NOTICE_3, 100, false},   {MSG_NOTICE_4, 120, false}, {MSG_NOTICE_5, 130, false},
        {MSG_NOTICE_6, 150, false},   {MSG_NOTICE_7, 160, false}, {MSG_NOTICE_8, 170, false},
        {MSG_NOTICE_9, 180, false},   {MSG_PRESS_UP, 210, false}};
    drawLines(s, lines, sizeof lines / sizeof lines[0]);
    return 0;
}

// Shown in this order; the entry with a null name ends the loop in runIntroScreens().
const Screen screens[SCREEN_COUNT + 1] = {
    {"vesk", veskInit, veskShutdown, veskUpdate, veskRender},
    {"warning", nothing, nothing, upOrJumpReleased, warningRender},
    {"opensource", nothing, nothing, upOrJumpReleased, opensourceRender},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

void runIntroScreens() {
    while (screens[currentScreen].name) {
        const Screen& sc = screens[currentScreen];
        // Forgets the key that closed the previous screen, which would otherwise close this one at
        // once.
        lastKeyTyped = 0;
        sc.init();
        initFPS();
        while (!sc.update()) {
            // A skipped frame drops only the drawing; updates, pacing and input go on, so the
            // screen can still end.
            if (!skipFrame) {
                sc.render(screen);
                flipScreen();
            }
            controlFPS();
            checkInput();
        }
        sc.shutdown();
        currentScreen++;
    }
}
