// Level files of random bytes, short and long, with the ids that make
// things happen mixed in, loaded and played for a while with random keys:
// nothing reads or writes outside the map and every cell stays a block id
// (the sanitizer build checks the bounds).
#include <cstdint>
#include <vector>

#include "unit/world/play_fixture.h"
#include "world/deaths.h"

namespace {

using LevelFuzzTest = PlayTest;

TEST_F(LevelFuzzTest, RandomLevelsLoadAndPlayInsideTheMap) {
    // Markers, monsters, platforms, doors, rings, traps, water, moving blocks.
    const int lively[] = {0,  0,  0,  0,  21, 21, 21, 1,  24, 65,  9,   13,  33,  53,  67, 121, 66,  17,
                          20, 22, 25, 26, 27, 28, 47, 48, 38, 39,  58,  59,  40,  41,  41, 69,  85,  86,
                          87, 88, 89, 105, 137, 140, 145, 160, 161, 180, 240, 241, 250, 255};
    uint32_t seed = 2026;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    for (int round = 0; round < 300; round++) {
        int columns = 1 + (int)(next() % 60);
        std::vector<unsigned char> bytes = {(unsigned char)((columns - 1) & 255), (unsigned char)((columns - 1) >> 8)};
        long cells = round % 5 == 4 ? (long)(next() % (12 * columns)) : 12L * columns;   // some files cut short
        for (long i = 0; i < cells; i++)
            bytes.push_back((unsigned char)(next() % 3 ? lively[next() % (sizeof lively / sizeof lively[0])] : next() % 256));
        if (round % 7 == 6) bytes[1] = (unsigned char)next();   // a header that promises more than is there
        initLife();
        inWater = 0;
        ASSERT_EQ(loadLevelData(bytes.data(), (long)bytes.size()), 0) << "round " << round;
        ASSERT_GE(mapLength, 1);
        placeLife(&fig);
        for (int f = 0; f < 400 && (isActive(&fig) || fig.dying); f++) {
            static const int keys[] = {0, HELD_RIGHT, HELD_RIGHT | HELD_JUMP, HELD_LEFT, HELD_JUMP, HELD_DOWN, HELD_UP};
            frames(1, keys[next() % 7]);
        }
        for (int c = 0; c < mapLength; c++)
            for (int r = 0; r < MAP_ROWS; r++) {
                ASSERT_GE(getBlock(c, r), 0);
                ASSERT_LE(getBlock(c, r), 240) << "round " << round << " cell " << c << "," << r;
            }
        freeMap();
    }
}

}  // namespace
