// The back surface every picture is drawn into, the video mode that shows
// it (1:1, or doubled by one of the scalers), the named colours and the
// translucent black used to darken the game area.
#pragma once
#include <SDL.h>
#include <cstdint>

constexpr int SCREEN_W = 320;          // pixels
constexpr int SCREEN_H = 240;          // pixels
constexpr int GAME_AREA_H = 192;       // pixels; the status bar lies below
constexpr int AABUF_SIZE = 614400;     // bytes: 240 rows x 320 pixels x two 32-bit words

extern SDL_Surface* screen;    // the 320x240 back surface
extern SDL_Surface* fscreen;   // the 640x480 video surface when doubled, else null
extern int fs;                 // 0/1: full screen (doubled)
extern int zoom;               // 0/1: doubled window
extern int aa2;                // 0/1: smoothing scaler
extern int s2x;                // 0/1: Scale2X scaler (when aa2 is 0)
extern int bpp;                // bits per pixel asked for: 16 or 24
extern uint8_t* aabuf;         // smoothing work buffer, AABUF_SIZE bytes, or null
extern SDL_Surface* black;     // 320x192 black at half alpha, for darken

extern Uint32 BLACK, RED, DRED, BLUE, DBLUE, PURPLE;   // pixel values of screen

// Every lock of a surface whose pixels the game touches itself goes
// through this seam, so tests can refuse one as a display can (SDL 1.2's
// framebuffer console while switched away). Default: SDL_LockSurface.
extern int (*lockSurface)(SDL_Surface* s);   // 0 when locked, negative when refused

// Initialises SDL's video subsystem; true on success.
bool gfxSetup();
// SDL's last error text.
const char* gfxGetError();
// Opens the video mode the settings ask for and creates screen; true when a
// usable screen exists. Depths other than 16 and 24 bits are refused.
bool gfxSetVideoMode();
// Allocates aabuf when aa2 is set; false when that allocation fails.
bool gfxInit();
// Maps the named colours into screen's pixel format.
void gfxInitColors();
// Creates black (needs BLACK), releasing any earlier one.
void gfxPrepareBlackScreen();
// Doubles screen into fscreen (doubled modes only) by the scaler the
// settings pick; false, with nothing drawn and nothing left locked, when
// either surface cannot be locked.
bool scaleScreen();
// Shows screen: flipped directly, or doubled into fscreen and flipped; a
// frame whose surfaces cannot be locked is not doubled nor flipped.
void flipScreen();
// Frees aabuf, black and, in the doubled modes, the back surface screen.
void gfxShutdown();
