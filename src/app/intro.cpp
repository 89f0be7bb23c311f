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
static int gx, gy;

static int logoRest() { return (SCREEN_W - tk_logo->w) >> 1; }
static int logoY() { return 180 - tk_logo->h; }

static int veskInit() {
    vesk = loadGFX("tk-vesk", 1, 255, 0, 255);
    tk_logo = loadGFX("tk-logo", 1, 255, 0, 255);
    music = loadMusic(MUSIC_JINGLE);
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

static int veskUpdate() {
    if (logoRest() < j) {
        dj++;
        return 0;
    }
    if (lastKeyTyped == 8 || lastKeyTyped == 2) return 1;
    if (!music) {
        dj++;
        return 0;
    }
    if (!MP_PlayingMusic()) return 1;
    dj++;
    return 0;
}

static int veskRender(SDL_Surface* s) {
    fillRect(s, gx, gy, vesk->w, vesk->h, BLACK);
    fillRect(s, j, logoY(), tk_logo->w, tk_logo->h, BLACK);
    gx = 160 - (vesk->w >> 1) + (tcos[dj % SINE_STEPS] >> 7);
    gy = 100 - (vesk->h >> 1) + (tsin[(3 * dj) % SINE_STEPS] >> 7);
    blitImage(vesk, gx, gy, s);
    int rest = logoRest();
    if (rest < j) {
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

static int nothing() { return 0; }

// Ends on the release of up or jump, never on a press.
static int upOrJumpReleased() { return lastKeyTyped == 128 || lastKeyTyped == 8; }

static int warningRender(SDL_Surface* s) {
    static const Line lines[] = {{81, 40, true},  {82, 90, false},  {83, 110, false}, {84, 120, false}, {85, 130, false},
                                 {86, 150, false}, {87, 160, false}, {88, 170, false}, {80, 200, false}};
    drawLines(s, lines, sizeof lines / sizeof lines[0]);
    return 0;
}

static int opensourceRender(SDL_Surface* s) {
    static const Line lines[] = {{70, 40, true},   {71, 80, false},  {72, 90, false},  {73, 100, false},
                                 {74, 120, false}, {75, 130, false}, {76, 150, false}, {77, 160, false},
                                 {78, 170, false}, {79, 180, false}, {80, 210, false}};
    drawLines(s, lines, sizeof lines / sizeof lines[0]);
    return 0;
}

const Screen screens[SCREEN_COUNT + 1] = {
    {"vesk", veskInit, veskShutdown, veskUpdate, veskRender},
    {"warning", nothing, nothing, upOrJumpReleased, warningRender},
    {"opensource", nothing, nothing, upOrJumpReleased, opensourceRender},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

void runIntroScreens() {
    while (screens[currentScreen].name) {
        const Screen& sc = screens[currentScreen];
        lastKeyTyped = 0;
        sc.init();
        initFPS();
        while (!sc.update()) {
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
