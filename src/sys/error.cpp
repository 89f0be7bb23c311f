#include "sys/error.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

void error(const char* message, const char* detail) {
    (void)detail;
    fputs(message, stderr);
    fflush(stderr);
    // The sound device's thread ends before the program's own teardown,
    // which it would otherwise race (under sdl12-compat it crashed there).
    SDL_Quit();
    exit(1);
}
