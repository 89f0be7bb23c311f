// The pacer. The wait sleeps for all but the last couple of milliseconds
// and then watches the tick, yielding between reads, so a handheld does
// not burn its battery in a busy loop yet returns at the same tick as a
// pure busy wait would.
#include "sys/fps.h"

#include "sys/clock.h"

int skipFrame = 0;
unsigned fpsCurTick = 0;
unsigned fpsGrpTick = 0;
int cntFrames = 0;
int fpsSum = 0;
int framesSkipped = 0;

static constexpr unsigned SLEEP_MARGIN_MS = 2;   // ms left to the tick watch after sleeping

void initFPS() {
    fpsCurTick = fpsGrpTick = clockTicks();
    skipFrame = cntFrames = fpsSum = framesSkipped = 0;
}

static void waitUntil(unsigned start, unsigned remaining) {
    unsigned target = start + remaining;
    for (;;) {
        unsigned now = clockTicks();
        // A wrapped counter ends the wait.
        if (now >= target || now < start) return;
        unsigned left = target - now;
        clockDelay(left > SLEEP_MARGIN_MS ? left - SLEEP_MARGIN_MS : 0);
    }
}

void controlFPS() {
    unsigned prev = fpsCurTick;
    unsigned now = clockTicks();
    fpsCurTick = now;
    int period;
    if (cntFrames < 2) {
        period = FPS_FRAME_MS;
        if (now < prev) fpsCurTick = now = prev + FPS_FRAME_MS;
        fpsSum += (int)(now - prev);
    } else {
        period = FPS_GROUP_MS;
        if (now < fpsGrpTick) fpsCurTick = now = fpsGrpTick + FPS_GROUP_MS;
        fpsSum += (int)(now - fpsGrpTick);
    }
    if (fpsSum > period && framesSkipped < 2) {
        fpsSum -= period;
        skipFrame = 1;
        framesSkipped++;
    } else {
        int remaining = period - fpsSum;
        if (remaining > 0) waitUntil(fpsCurTick, (unsigned)remaining);
        fpsSum = skipFrame = framesSkipped = 0;
    }
    fpsCurTick = clockTicks();
    if (cntFrames < 2) {
        cntFrames++;
    } else {
        cntFrames = 0;
        fpsGrpTick = fpsCurTick;
    }
}
