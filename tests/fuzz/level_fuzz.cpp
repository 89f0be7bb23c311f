// A level file of any bytes, loaded as the session loads one and played
// for 600 frames with keys drawn from the input's own tail: nothing reads
// or writes outside the map, and every cell stays a block id.
#include <cstdint>

#include "fuzz_dir.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/play.h"
#include "world/state.h"

static constexpr int PLAY_FRAMES = 600;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    initVars();
    level = 1;
    setStart(START_X, START_Y, 0);
    initLife();
    if (loadLevelData(data, (long)size) != 0) {
        FUZZ_CHECK(size == 0);
        return 0;
    }
    Figure fig{};
    placeLife(&fig);
    int flags[5] = {};
    // The keys: a small generator seeded from the bytes, so one input
    // always plays the same way and the fuzzer can steer it.
    uint32_t seed = 2166136261u;
    for (size_t i = 0; i < size; i++) seed = (seed ^ data[i]) * 16777619u;
    static const int keys[] = {0, HELD_RIGHT, HELD_RIGHT | HELD_JUMP, HELD_LEFT, HELD_LEFT | HELD_JUMP,
                               HELD_JUMP, HELD_DOWN, HELD_UP, HELD_RIGHT | HELD_DOWN};
    int held = 0;
    for (int f = 0; f < PLAY_FRAMES && (isActive(&fig) || fig.dying); f++) {
        if (f % 8 == 0) {
            seed = seed * 1664525u + 1013904223u;
            held = keys[(seed >> 16) % (sizeof keys / sizeof keys[0])];
        }
        heldKeysToFlags(held, &flags[0], &flags[1], &flags[2], &flags[3], &flags[4]);
        playFrame(&fig, flags[0], flags[1], flags[2], flags[3]);
    }
    FUZZ_CHECK(mapLength >= 1);
    for (int c = 0; c < mapLength; c++)
        for (int r = 0; r < MAP_ROWS; r++) FUZZ_CHECK(getBlock(c, r) >= 0 && getBlock(c, r) <= 240);
    freeMap();
    return 0;
}
