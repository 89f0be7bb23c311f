// The two loaders over many random and damaged files: whatever the bytes,
// the table in memory holds only plausible entries, the file left behind
// is whole, and the savegame reads as a level 0 to 10.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "save/hiscores.h"
#include "save/savegame.h"
#include "tmpdir.h"
#include "unit/save/files.h"

namespace {

void expectPlausibleTable() {
    for (const Hiscore& e : hiscores) {
        EXPECT_EQ(e.end, 0);
        EXPECT_LE(e.origin, ORIGIN_TAMPER);
        EXPECT_GE(e.score, 0);
        EXPECT_LE(e.score, HISCORE_MAX_SCORE);
    }
}

// A scrambled file of a good table, or random bytes, with a few bytes changed and cut at random.
Bytes randomHiscoreFile(std::mt19937& rng) {
    Bytes b(HISCORE_BYTES);
    if (rng() % 2) {
        std::array<Hiscore, HISCORE_COUNT> t{};
        for (int i = 0; i < HISCORE_COUNT; i++) {
            t[i].name[0] = (char)('A' + i);
            t[i].origin = (uint8_t)(rng() % 3);
            t[i].score = (int32_t)(rng() % 20000);
        }
        memcpy(b.data(), t.data(), HISCORE_BYTES);
        codebuf(b.data(), HISCORE_BYTES, HISCORE_SEED);
    } else {
        for (auto& x : b) x = (unsigned char)rng();
    }
    for (int k = (int)(rng() % 4); k > 0; k--) b[rng() % b.size()] ^= (unsigned char)(1 + rng() % 255);
    if (rng() % 4 == 0) b.resize(rng() % (HISCORE_BYTES + 40));
    return b;
}

TEST(SaveFuzz, HiscoreFilesOfAnyShape) {
    TempDir dir;
    std::mt19937 rng(20261218);
    for (int i = 0; i < 600; i++) {
        Bytes file = randomHiscoreFile(rng);
        writeBytes("hiscores.dat", file);
        loadHiscores(i);
        expectPlausibleTable();
        Bytes after = readBytes("hiscores.dat");
        if (after != file) {
            // Rewritten: the whole table as it is in memory, minus the fresh default names.
            ASSERT_EQ(after.size(), (size_t)HISCORE_BYTES);
            decodebuf(after.data(), HISCORE_BYTES, HISCORE_SEED);
            for (int e = 0; e < HISCORE_COUNT; e++)
                EXPECT_EQ(memcmp(after.data() + 16 * e + 8, (unsigned char*)&hiscores[e] + 8, 8), 0);
        }
    }
}

TEST(SaveFuzz, SavegameFilesOfAnyShape) {
    TempDir dir;
    std::mt19937 rng(7);
    int valid = 0;
    for (int i = 0; i < 3000; i++) {
        Bytes b(rng() % 7);
        for (auto& x : b) x = (unsigned char)rng();
        writeBytes("savegame.dat", b);
        int level = loadGame();
        ASSERT_GE(level, 0);
        ASSERT_LE(level, SAVED_LEVELS);
        valid += level > 0;
    }
    // About one file in 6500 of four or more bytes passes both checks by chance.
    EXPECT_LE(valid, 5);
}

}  // namespace
