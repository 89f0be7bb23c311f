// Start-up and shutdown. Every step finishes before the next begins; any
// failure of start-up is fatal with its own message.
#include "app/app.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <ctime>

#include "app/cmdline.h"
#include "app/intro.h"
#include "app/signals.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "flow/session.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "input/input.h"
#include "input/settings.h"
#include "res/safefile.h"
#include "res/zda.h"
#include "save/hiscores.h"
#include "sys/clock.h"
#include "sys/error.h"
#include "view/frame.h"
#include "world/map.h"

static void openJoystick() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return;   // no joystick support: play without one
    // Only the first joystick is used; with none attached the pointer stays null, which exitGame()
    // checks before closing.
    joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
    SDL_JoystickEventState(SDL_ENABLE);
}

static void startUp() {
    // The game's own files are about to be read: temporaries of writes cut
    // short by an earlier game (a kill, a power loss) go first.
    timespec started;
    clock_gettime(CLOCK_REALTIME, &started);
    removeStaleTemporaries(".", started);
    if (!gfxSetup()) error("Unable to init SDL", gfxGetError());
    atexit(SDL_Quit);
    if (!gfxSetVideoMode()) error("Unable to set video mode", gfxGetError());
    gfxInitColors();
    gfxPrepareBlackScreen();
    openJoystick();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == -1) error("SDL_Init", SDL_GetError());
    if (MP_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) == -1) error("Mix_OpenAudio", Mix_GetError());
    Mix_AllocateChannels(16);
    SDL_WM_SetCaption("Glimb 3 v1.00", nullptr);
    SDL_ShowCursor(SDL_DISABLE);
    openArchives();
    loadSpriteFont();
    logo = loadGFX("logo", 1, 255, 0, 255);
    resetDefaultControls();
    loadConfig();
    applyVolumes();
}

// The joystick, background and map are tested first, as a run may end without them. Sound effects
// are freed while the audio device is still open.
int exitGame() {
    if (joystick) SDL_JoystickClose(joystick);
    joystick = nullptr;
    gfxShutdown();
    freeSurface(logo);
    logo = nullptr;
    if (background) freeSurface(background);
    background = nullptr;
    freeBlocks();
    destroyFonts();
    for (int id = 0; id < SFX_COUNT; id++) freeSFX(id);
    if (mapData) freeMap();
    closeArchives();
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}

int runGame(int argc, char** argv) {
    switch (parseCommandLine(argc, argv)) {
    case CMDLINE_HELP: printHelp(); return 0;
    case CMDLINE_VERSION: printVersion(); return 0;
    }
    installQuitSignals(exitGame);
    startUp();
    done = 0;
    if (testMode) currentScreen = gameScreen;
    runIntroScreens();
    background = loadGFX("back", 0, 0, 0, 0);
    loadHiscores(clockTicks());
    if (!done) run(testMode);
    return exitGame();
}
