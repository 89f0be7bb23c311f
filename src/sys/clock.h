// The clock seam: every wait of the game reads ticks and sleeps through
// these two pointers, so tests can run the pacer and the blocking screens
// on a fake clock. Default: SDL_GetTicks and SDL_Delay.
#pragma once

extern unsigned (*clockTicks)();          // milliseconds since start-up
extern void (*clockDelay)(unsigned ms);   // sleeps about ms milliseconds

// Puts the real SDL clock back.
void useSystemClock();
