// Start-up, the intro-screen runner and shutdown.
#include "app/app.h"

int done = 0;
SDL_Joystick* joystick = nullptr;
SDL_Surface* logo = nullptr;
SDL_Surface* background = nullptr;
int testMode = 0;

int exitGame() {
    if (joystick) SDL_JoystickClose(joystick);
    SDL_Quit();
    return 0;
}

int runGame(int, char**) { return exitGame(); }
