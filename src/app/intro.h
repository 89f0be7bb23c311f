// The three intro screens before the session: the maker's logo with its
// jingle, the warning about the game's difficulty and the notice about the
// libraries it uses. Start-up runs the table with the pacer.
#pragma once
#include <SDL.h>

#include <array>

struct Screen {
    const char* name;
    int (*init)();
    int (*shutdown)();
    int (*update)();                // 0 keeps the screen, anything else ends it
    int (*render)(SDL_Surface* s);  // draws one frame
};

constexpr int SCREEN_COUNT = 3;
constexpr int gameScreen = 2;       // where test mode starts: the notice only
constexpr int SINE_STEPS = 512;

extern const Screen screens[SCREEN_COUNT + 1];   // ended by an all-null record
extern int currentScreen;                        // index into screens
extern const std::array<int, SINE_STEPS> tsin;   // sin(2 pi i / 512) x 1024, truncated
extern const std::array<int, SINE_STEPS> tcos;   // cos(2 pi i / 512) x 1024, truncated

// Runs the screens from currentScreen to the end of the table.
void runIntroScreens();
