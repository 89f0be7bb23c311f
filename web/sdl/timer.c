/* SDL's clock on the browser's: ticks from performance.now(), and a delay
   that hands the page back to the browser (emscripten_sleep under
   ASYNCIFY), so the game's own loops run unchanged between frames. SDL's
   timer callbacks need threads and are not offered. */
#include <emscripten.h>

#include "SDL_config.h"
#include "SDL_timer.h"
#include "SDL_error.h"
#include "SDL_timer_c.h"

static double start;   /* milliseconds of the browser's clock at SDL_Init */

void SDL_StartTicks(void) { start = emscripten_get_now(); }

Uint32 SDL_GetTicks(void) { return (Uint32)(emscripten_get_now() - start); }

void SDL_Delay(Uint32 ms) { emscripten_sleep(ms); }

int SDL_SYS_TimerInit(void) { return 0; }

void SDL_SYS_TimerQuit(void) {}

int SDL_SYS_StartTimer(void)
{
    SDL_SetError("Timers are not implemented in the browser");
    return -1;
}

void SDL_SYS_StopTimer(void) {}
