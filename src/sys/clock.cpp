/*
 * Thin wrappers give SDL's calls the exact signatures the two replaceable clock pointers need.
 */
#include "sys/clock.h"

#include <SDL.h>

static unsigned sdlTicks() { return SDL_GetTicks(); }
static void sdlDelay(unsigned ms) { SDL_Delay(ms); }

unsigned (*clockTicks)() = sdlTicks;
void (*clockDelay)(unsigned ms) = sdlDelay;

void useSystemClock() {
    clockTicks = sdlTicks;
    clockDelay = sdlDelay;
}
