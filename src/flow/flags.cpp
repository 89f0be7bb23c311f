// The session's flags and the key polling every screen of the flow goes
// through, so the menus, the story and the hiscore entry need nothing of
// the session itself.
#include "flow/flags.h"

#include "input/input.h"
#include "sys/clock.h"
#include "world/play.h"

int workflow = 0;
int paused = 0;
int escape = 0;
int hsRank = -1;
int saved = 0;
const char* scroller = nullptr;
int scrollidx = 0;
int scrolldx = 0;
int scrollmax = 0;

Overlay sessionOverlay() {
    return {workflow, paused, escape, scroller, scrollidx, scrolldx};
}

int actionTyped() {
    return lastKeyTyped == HELD_START || lastKeyTyped == HELD_JUMP || lastKeyTyped == HELD_PAUSE;
}

void pollKeys(int lvl, int allowPause) {
    if (checkKey(lvl, allowPause && !paused)) {
        paused = 1;
        workflow = PAUSE_GO_ON;
    }
    if (done) escape = 1;
}

void discardTypedKeys(int lvl) {
    while (actionTyped()) {
        pollKeys(lvl, 0);
        clockDelay(POLL_MS);
    }
}
