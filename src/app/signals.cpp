// The signals that end the game. SDL would turn them into a window close,
// which the notice screens ignore and a level answers with its quit
// question; the game ends at once instead.
#include "app/signals.h"

#include <unistd.h>

#include <initializer_list>

#include "input/input.h"

volatile sig_atomic_t quitSignal = 0;

static int (*nextPoll)(SDL_Event* event) = nullptr;
static int (*nextButtons)() = nullptr;
static int (*shutDownGame)() = nullptr;

static void noteSignal(int sig) { quitSignal = sig; }

// Shuts everything down as the end of the program does, then dies by the
// signal so the launcher sees why.
static void endIfSignalled() {
    int sig = quitSignal;
    if (!sig) return;
    shutDownGame();
    signal(sig, SIG_DFL);
    raise(sig);
    _exit(128 + sig);
}

static int pollOrEnd(SDL_Event* event) {
    endIfSignalled();
    return nextPoll(event);
}

static int buttonsOrEnd() {
    endIfSignalled();
    return nextButtons();
}

void installQuitSignals(int (*shutDown)()) {
    shutDownGame = shutDown;
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
    if (pollEvent != pollOrEnd) {
        nextPoll = pollEvent;
        nextButtons = joyButtonsHeld;
        pollEvent = pollOrEnd;
        joyButtonsHeld = buttonsOrEnd;
    }
}
