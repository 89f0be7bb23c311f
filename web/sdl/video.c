/* The video driver of the browser build: the screen is a surface in the
   module's memory in 16-bit 5-6-5, and every update converts the changed
   rectangles into the canvas. The page (page.js) owns the canvas, its
   scale and the queue of key events that PumpEvents drains. */
#include <emscripten.h>

#include "SDL_config.h"
#include "SDL_video.h"
#include "SDL_sysvideo.h"
#include "SDL_events_c.h"
#include "SDL_sysevents.h"
#include "keys.h"
#include "pixels.h"

/* SDL's driver headers leave this to every driver. */
#define _THIS SDL_VideoDevice *this
#define WEBVID_DRIVER_NAME "web"
#define KEY_CODE_SIZE 32   /* bytes: the longest KeyboardEvent.code is far shorter */

struct SDL_PrivateVideoData {
    Uint16 *pixels;
    Uint8 *rgba;   /* the converted rectangle, 4 bytes a pixel */
    int w, h;
};

EM_JS(void, webCanvasSize, (int w, int h), { Module.g3web.canvasSize(w, h); });
EM_JS(void, webCanvasPut, (const Uint8 *rgba, int x, int y, int w, int h),
      { Module.g3web.canvasPut(HEAPU8.subarray(rgba, rgba + 4 * w * h), x, y, w, h); });
/* The game has shut SDL down: the page says so. */
EM_JS(void, webVideoClosed, (void), { Module.g3web.closed(); });
/* The next key event of the page: 1 pressed, 2 released, 0 when none is left. */
EM_JS(int, webNextKey, (char *code, int size), {
    var e = Module.g3web.keys.shift();
    if (!e) return 0;
    stringToUTF8(e.code, code, size);
    return e.down ? 1 : 2;
});

static int WEB_Available(void) { return 1; }

static void WEB_DeleteDevice(SDL_VideoDevice *device)
{
    SDL_free(device->hidden);
    SDL_free(device);
}

static int WEB_VideoInit(_THIS, SDL_PixelFormat *vformat)
{
    vformat->BitsPerPixel = 16;
    vformat->BytesPerPixel = 2;
    vformat->Rmask = 0xF800;
    vformat->Gmask = 0x07E0;
    vformat->Bmask = 0x001F;
    return 0;
}

static SDL_Rect **WEB_ListModes(_THIS, SDL_PixelFormat *format, Uint32 flags)
{
    /* Any size at 16 bits; SDL converts other depths through a shadow surface. */
    return format->BitsPerPixel == 16 ? (SDL_Rect **)-1 : NULL;
}

static void freeBuffers(_THIS)
{
    SDL_free(this->hidden->pixels);
    SDL_free(this->hidden->rgba);
    this->hidden->pixels = NULL;
    this->hidden->rgba = NULL;
}

static SDL_Surface *WEB_SetVideoMode(_THIS, SDL_Surface *current, int width, int height, int bpp, Uint32 flags)
{
    freeBuffers(this);
    this->hidden->pixels = SDL_calloc(width * height, 2);
    this->hidden->rgba = SDL_malloc(width * height * 4);
    if (!this->hidden->pixels || !this->hidden->rgba) {
        freeBuffers(this);
        SDL_SetError("Couldn't allocate buffer for requested mode");
        return NULL;
    }
    if (!SDL_ReallocFormat(current, 16, 0xF800, 0x07E0, 0x001F, 0)) {
        freeBuffers(this);
        return NULL;
    }
    current->flags = flags & SDL_FULLSCREEN;
    this->hidden->w = current->w = width;
    this->hidden->h = current->h = height;
    current->pitch = width * 2;
    current->pixels = this->hidden->pixels;
    webCanvasSize(width, height);
    return current;
}

static int WEB_AllocHWSurface(_THIS, SDL_Surface *surface) { return -1; }
static void WEB_FreeHWSurface(_THIS, SDL_Surface *surface) {}
static int WEB_LockHWSurface(_THIS, SDL_Surface *surface) { return 0; }
static void WEB_UnlockHWSurface(_THIS, SDL_Surface *surface) {}
static int WEB_SetColors(_THIS, int firstcolor, int ncolors, SDL_Color *colors) { return 1; }

static void WEB_UpdateRects(_THIS, int numrects, SDL_Rect *rects)
{
    struct SDL_PrivateVideoData *v = this->hidden;
    int i;
    for (i = 0; i < numrects; i++) {
        const SDL_Rect *r = &rects[i];
        if (r->w == 0 || r->h == 0 || r->x + r->w > v->w || r->y + r->h > v->h) continue;
        webPixelsToRgba(v->pixels + r->y * v->w + r->x, v->w * 2, r->w, r->h, v->rgba);
        webCanvasPut(v->rgba, r->x, r->y, r->w, r->h);
    }
}

static void WEB_VideoQuit(_THIS)
{
    freeBuffers(this);
    this->screen->pixels = NULL;
    webVideoClosed();
}

static void WEB_InitOSKeymap(_THIS) {}

static void WEB_PumpEvents(_THIS)
{
    char code[KEY_CODE_SIZE];
    int kind;
    while ((kind = webNextKey(code, sizeof code)) != 0) {
        SDL_keysym keysym;
        SDL_memset(&keysym, 0, sizeof keysym);
        keysym.sym = (SDLKey)webKeySym(code);
        if (keysym.sym == SDLK_UNKNOWN) continue;
        SDL_PrivateKeyboard(kind == 1 ? SDL_PRESSED : SDL_RELEASED, &keysym);
    }
}

static SDL_VideoDevice *WEB_CreateDevice(int devindex)
{
    SDL_VideoDevice *device = SDL_malloc(sizeof(SDL_VideoDevice));
    if (device) {
        SDL_memset(device, 0, sizeof *device);
        device->hidden = SDL_malloc(sizeof *device->hidden);
    }
    if (!device || !device->hidden) {
        SDL_OutOfMemory();
        SDL_free(device);
        return NULL;
    }
    SDL_memset(device->hidden, 0, sizeof *device->hidden);
    device->VideoInit = WEB_VideoInit;
    device->ListModes = WEB_ListModes;
    device->SetVideoMode = WEB_SetVideoMode;
    device->SetColors = WEB_SetColors;
    device->UpdateRects = WEB_UpdateRects;
    device->VideoQuit = WEB_VideoQuit;
    device->AllocHWSurface = WEB_AllocHWSurface;
    device->LockHWSurface = WEB_LockHWSurface;
    device->UnlockHWSurface = WEB_UnlockHWSurface;
    device->FreeHWSurface = WEB_FreeHWSurface;
    device->InitOSKeymap = WEB_InitOSKeymap;
    device->PumpEvents = WEB_PumpEvents;
    device->free = WEB_DeleteDevice;
    return device;
}

VideoBootStrap WEB_bootstrap = {WEBVID_DRIVER_NAME, "the browser's canvas", WEB_Available, WEB_CreateDevice};
