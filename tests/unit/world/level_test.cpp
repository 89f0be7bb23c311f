// Level loading, the tile scan and the forward scroll, on level files built
// cell by cell, and the real levels of the maps archive.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "res/zda.h"
#include "tmpdir.h"
#include "world/anims.h"
#include "world/level.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/play.h"
#include "world/state.h"

namespace {

// A level file of the given columns, every cell empty until set.
struct LevelFile {
    std::vector<unsigned char> bytes;
    // The two-byte header holds the column count less one, low byte first. The cells follow column
    // by column, MAP_ROWS to a column.
    explicit LevelFile(int columns) : bytes(2 + MAP_ROWS * columns, 0) {
        bytes[0] = (columns - 1) & 255;
        bytes[1] = (columns - 1) >> 8;
    }
    // Cell (7, 2) is byte 2 + 7 * 12 + 2 = 88. Returning the object lets calls be chained; c and r
    // are not checked, so they must lie inside the map.
    LevelFile& set(int c, int r, int id) {
        bytes[2 + c * MAP_ROWS + r] = static_cast<unsigned char>(id);
        return *this;
    }
    int load() const { return loadLevelData(bytes.data(), static_cast<long>(bytes.size())); }
};

int activeMonsters() {
    int n = 0;
    for (const Monster& m : monst) n += m.active;
    return n;
}

// Matches the exact pixel position of an active monster and gives nullptr when there is none, so a
// test can tell which marker produced a monster.
const Monster* monsterAt(int x, int y) {
    for (const Monster& m : monst)
        if (m.active && m.x == x && m.y == y) return &m;
    return nullptr;
}

// Each test starts on level 1 with the default start and no checkpoint. Some tests call SetUp
// again between rounds, because a load changes these globals.
struct LevelTest : ::testing::Test {
    void SetUp() override {
        initVars();
        initLife();
        level = 1;
        startx = START_X;
        starty = START_Y;
        startf = 0;
    }
    void TearDown() override { freeMap(); }
};

TEST_F(LevelTest, TheLastStartMarkerWinsAndEveryMarkerIsRemoved) {
    LevelFile f(20);
    f.set(3, 5, 65).set(7, 2, 1);
    // Two header bytes and 20 columns of 12 cells.
    ASSERT_EQ(f.bytes.size(), 2u + 240u);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(mapLength, 20);
    // Columns are read from left to right, so the marker in column 7 replaces the one in column 3:
    // 7 * 16 = 112 and 2 * 16 = 32.
    EXPECT_EQ(startx, 112);
    EXPECT_EQ(starty, 32);
    EXPECT_EQ(getBlock(3, 5), 0);
    EXPECT_EQ(getBlock(7, 2), 0);
    // The second copy of the map must lose the marker too.
    EXPECT_EQ(getMapOri(7, 2), 0);
}

TEST_F(LevelTest, EveryStartMarkerId) {
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 65, 68, 24}) {
        // The load for the previous id left 144 and 64 here; without the reset an ignored id would
        // still pass.
        startx = START_X, starty = START_Y;
        LevelFile f(30);
        f.set(9, 4, id);
        ASSERT_EQ(f.load(), 0);
        EXPECT_EQ(startx, 144) << id;
        EXPECT_EQ(starty, 64) << id;
        EXPECT_EQ(getBlock(9, 4), 0) << id;
    }
}

TEST_F(LevelTest, OnTheTitleTwentyFourIsABlock) {
    // Level 0 is the title, the one place in these tests where 24 is not a start marker.
    level = 0;
    LevelFile f(30);
    f.set(9, 4, 24);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(startx, START_X);
    EXPECT_EQ(getBlock(9, 4), 24);
}

TEST_F(LevelTest, ACheckpointStartKeepsItsPlaceAndShowsItsFlagRaised) {
    // With startf set, the saved start wins over the marker in the file, though the marker is
    // still removed.
    startx = 96, starty = 160, startf = 1;
    LevelFile f(30);
    f.set(2, 10, 65).set(6, 10, 17);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(startx, 96);
    EXPECT_EQ(starty, 160);
    EXPECT_EQ(getBlock(2, 10), 0);
    // The flag at column 6 matches startx 96, and its 17 becomes 19 in both copies of the map.
    EXPECT_EQ(getBlock(6, 10), 19);
    EXPECT_EQ(getMapOri(6, 10), 19);
}

TEST_F(LevelTest, RingsLeftOfTheStartAreNotCountedAndTheDoorCloses) {
    startx = 128, starty = 160, startf = 1;
    LevelFile f(30);
    f.set(2, 10, 41).set(7, 10, 41).set(10, 10, 41).set(20, 9, 27).set(21, 9, 28).set(20, 10, 47).set(21, 10, 48);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(stars, 2);  // columns 7 (one left of the start) and 10
    // door is the index of the door's top left cell, column by column: 20 * 12 + 9 = 249.
    EXPECT_EQ(door, 20 * MAP_ROWS + 9);
    // Each of the four door cells gets its closed id, 11 above the open one.
    EXPECT_EQ(getBlock(20, 9), 38);
    EXPECT_EQ(getBlock(21, 9), 39);
    EXPECT_EQ(getBlock(20, 10), 58);
    EXPECT_EQ(getBlock(21, 10), 59);
    EXPECT_EQ(getMapOri(21, 10), 59);
    // The ring that was not counted still stays in the map.
    EXPECT_EQ(getBlock(2, 10), 41);
}

TEST_F(LevelTest, WithoutRingsTheDoorStaysOpen) {
    LevelFile f(30);
    f.set(20, 9, 27).set(21, 9, 28).set(20, 10, 47).set(21, 10, 48);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(getBlock(20, 9), 27);
    EXPECT_EQ(getBlock(21, 10), 48);
}

TEST_F(LevelTest, RingsWithoutADoorLeaveTheMapAsTheFileHasIt) {
    LevelFile f(30);
    f.set(5, 10, 41);
    for (int r = 0; r < MAP_ROWS; r++) f.set(0, r, 21).set(29, r, 21);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(stars, 1);
    // -1 stands for no door.
    EXPECT_EQ(door, -1);
    for (int c = 0; c < 30; c++)
        for (int r = 0; r < MAP_ROWS; r++) EXPECT_EQ(getBlock(c, r), f.bytes[2 + c * MAP_ROWS + r]) << c << "," << r;
}

TEST_F(LevelTest, ADoorInTheBottomRowClosesOnlyItsCellsInsideTheMap) {
    LevelFile f(30);
    // The door's index is 20 * 12 + 11 = 251. With cells stored by column, index 252 is (21, 0)
    // and 264 is (22, 0), so the missing lower half would land at the top of the next columns;
    // both cells must stay as they were.
    f.set(5, 10, 41).set(20, 11, 27).set(21, 11, 28).set(21, 0, 21);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(getBlock(20, 11), 38);
    EXPECT_EQ(getBlock(21, 11), 39);
    EXPECT_EQ(getBlock(21, 0), 21);  // the cell after door + 12 in memory
    EXPECT_EQ(getBlock(22, 0), 0);
}

TEST_F(LevelTest, PlatformsAreTakenOutAndTheSixtyFifthEndsThePass) {
    LevelFile f(40);
    // Two platforms to a column, in rows 0 and 1: number 63 lands at column 31, row 1, and number
    // 64, the one too many, at column 32, row 0.
    for (int i = 0; i < 65; i++) f.set(i / 2, i % 2, 66);
    f.set(33, 10, 41).set(35, 9, 27).set(36, 9, 28).set(35, 10, 47).set(36, 10, 48);
    ASSERT_EQ(f.load(), 0);
    EXPECT_EQ(pcount, MAX_PLATFORMS);
    EXPECT_EQ(platforms[0].x, 0);
    EXPECT_EQ(platforms[0].y, 0);
    EXPECT_EQ(platforms[0].dy, 1);
    EXPECT_EQ(platforms[63].x, 16 * 31);
    EXPECT_EQ(platforms[63].y, 16);
    EXPECT_EQ(getBlock(31, 1), 0);
    EXPECT_EQ(getBlock(32, 0), 66);  // the 65th stays a block
    // The ring and the door lie in later columns than the 65th platform, so the ended pass does
    // not reach them and the door stays open.
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(door, -1);
    EXPECT_EQ(getBlock(35, 9), 27);
}

TEST_F(LevelTest, ShortFilesArePaddedWithEmptyCellsAndHighBytesAreEmpty) {
    // The header 19, 0 means 20 columns. Of the five cells given, 250 and 241 are above
    // PLACEHOLDER and become empty, 240 is kept, and 65 in row 4 sets the start to y 64.
    const unsigned char bytes[] = {19, 0, 21, 250, 241, 240, 65};
    ASSERT_EQ(loadLevelData(bytes, sizeof bytes), 0);
    EXPECT_EQ(mapLength, 20);
    EXPECT_EQ(getBlock(0, 0), 21);
    EXPECT_EQ(getBlock(0, 1), 0);
    EXPECT_EQ(getBlock(0, 2), 0);
    EXPECT_EQ(getBlock(0, 3), PLACEHOLDER);
    EXPECT_EQ(startx, 0);
    EXPECT_EQ(starty, 64);
    EXPECT_EQ(getBlock(19, 11), 0);

    const unsigned char one[] = {1};
    ASSERT_EQ(loadLevelData(one, 1), 0);
    // The missing high header byte counts as 0, so a lone 1 gives 1 + 1 = 2 columns.
    EXPECT_EQ(mapLength, 2);
    // No bytes at all, or a null pointer, is refused with -1.
    EXPECT_EQ(loadLevelData(one, 0), -1);
    EXPECT_EQ(loadLevelData(nullptr, 5), -1);
}

// Each prefix sits in a block of exactly its size, so a sanitizer build sees
// any read past the end.
TEST_F(LevelTest, EveryTruncationAndGarblingOfALevelLoads) {
    LevelFile f(30);
    f.set(2, 10, 65).set(5, 10, 41).set(20, 9, 27).set(21, 9, 28).set(20, 10, 47).set(21, 10, 48).set(9, 3, 66);
    // Starts at one byte, where only the low header byte 29 is present; that already fixes the
    // length at 30 columns.
    for (size_t n = 1; n <= f.bytes.size(); n++) {
        std::vector<unsigned char> prefix(f.bytes.begin(), f.bytes.begin() + n);
        ASSERT_EQ(loadLevelData(prefix.data(), static_cast<long>(n)), 0) << n;
        EXPECT_EQ(mapLength, 30) << n;
    }
    // A fixed seed repeats the same noise on each run of the same C library.
    srand(7);
    for (int i = 0; i < 200; i++) {
        std::vector<unsigned char> noise(2 + rand() % 300);
        for (unsigned char& b : noise) b = static_cast<unsigned char>(rand());
        // Leaves at most 3 * 256 + 255 + 1 = 1024 columns.
        noise[1] &= 3;  // keep the maps small
        SetUp();
        ASSERT_EQ(loadLevelData(noise.data(), static_cast<long>(noise.size())), 0);
        for (int c = 0; c < mapLength; c++)
            for (int r = 0; r < MAP_ROWS; r++) ASSERT_LE(getBlock(c, r), PLACEHOLDER);
    }
}

TEST_F(LevelTest, LoadingScansTwentyTwoColumnsAndPutsTheViewAtTheStart) {
    struct Case {
        int startColumn, step, firstScanned, lastScanned;
    };
    // The view starts one column left of the start: column 20 gives 19 * 16 = 304. From there 22
    // columns are scanned, 19 to 40.
    for (Case k : {Case{1, 0, 0, 21}, Case{20, 304, 19, 40}}) {
        SetUp();
        LevelFile f(60);
        f.set(k.startColumn, 10, 65);
        // A monster marker in each column shows exactly which ones were scanned: there the marker
        // is gone and a monster stands at y 48.
        for (int c = 0; c < 60; c++) f.set(c, 3, 9);
        ASSERT_EQ(f.load(), 0);
        EXPECT_EQ(step, k.step);
        for (int c = 0; c < 60; c++) {
            bool scanned = c >= k.firstScanned && c <= k.lastScanned;
            EXPECT_EQ(getBlock(c, 3), scanned ? 0 : 9) << "column " << c;
            EXPECT_EQ(monsterAt(16 * c, 48) != nullptr, scanned) << "column " << c;
        }
        EXPECT_EQ(checkpoint, 0);
    }
}

TEST_F(LevelTest, AMapNarrowerThanTheViewLeavesTheViewLeftOfIt) {
    LevelFile f(20);
    f.set(1, 10, 65);
    ASSERT_EQ(f.load(), 0);
    // The limit is 16 * 20 - 321 = -1, and it holds even though it lies below zero.
    EXPECT_EQ(step, -1);
}

TEST_F(LevelTest, TileScanConvertsEachMarkerOfOneColumn) {
    LevelFile f(80);
    const int c = 50;
    f.set(c, 0, 53).set(c, 1, 87).set(c, 2, 67).set(c, 3, 121).set(c, 4, 13).set(c, 5, 33).set(c, 6, 9).set(c, 7, 41);
    ASSERT_EQ(f.load(), 0);
    ASSERT_EQ(activeMonsters(), 0);
    // tileScan takes a pixel, not a column: 805 / 16 is column 50. The monsters start at 805
    // itself, not at the cell's left edge.
    tileScan(16 * c + 5);
    // Markers 53 and 87 leave blocks 85 and 86, the other monster markers leave nothing, and the
    // ring 41 is no marker and stays.
    const int cells[] = {85, 86, 0, 0, 0, 0, 0, 41};
    const int kinds[] = {ACIDFISH, 0, SKULL, SKULL, BEETLE, WINGEDEYE, MASKY, 0};
    for (int r = 0; r < 8; r++) {
        EXPECT_EQ(getBlock(c, r), cells[r]) << r;
        EXPECT_EQ(getMapOri(c, r), cells[r]) << r;
        const Monster* m = monsterAt(16 * c + 5, 16 * r);
        if (kinds[r]) {
            ASSERT_NE(m, nullptr) << r;
            EXPECT_EQ(m->kind, kinds[r]) << r;
        } else {
            EXPECT_EQ(m, nullptr) << r;
        }
    }
    EXPECT_EQ(activeMonsters(), 6);
}

TEST_F(LevelTest, WithEveryMonsterSlotBusyTheMarkerStillGoes) {
    LevelFile f(80);
    f.set(50, 4, 9).set(51, 4, 53);
    ASSERT_EQ(f.load(), 0);
    // The fillers stand at (0, 0), so they cannot be mistaken for a monster made at (800, 64).
    for (int i = 0; i < MONST_SLOTS; i++) ASSERT_EQ(startMonster(0, 0, MASKY), 1);
    tileScan(16 * 50);
    tileScan(16 * 51);
    EXPECT_EQ(getBlock(50, 4), 0);
    EXPECT_EQ(getBlock(51, 4), 85);
    EXPECT_EQ(monsterAt(800, 64), nullptr);
}

TEST_F(LevelTest, ScansOutsideTheMapDoNothing) {
    LevelFile f(30);
    f.set(0, 4, 9).set(29, 4, 9);
    ASSERT_EQ(f.load(), 0);
    killMonsters();
    // In C++ -1 / 16 is 0, so the column alone does not show that this x is left of the map. 16 *
    // 30 is the first pixel right of it.
    tileScan(-1);
    tileScan(16 * 30);
    EXPECT_EQ(activeMonsters(), 0);
}

TEST_F(LevelTest, TheViewStopsOneColumnBeforeTheMapsLastPixel) {
    LevelFile f(30);
    f.set(1, 10, 65);
    ASSERT_EQ(f.load(), 0);
    moveForward(1000);
    // The request is cut to 480 - 321 = 159.
    EXPECT_EQ(step, 16 * 30 - 321);
}

TEST_F(LevelTest, EveryShippedLevelLoadsFromItsBytes) {
    openArchives();
    for (const char* name : levelNames) {
        long size = 0;
        unsigned char* bytes = loadZDAFile(ZDA_MAPS, name, "bin", &size);
        ASSERT_NE(bytes, nullptr) << name;
        ASSERT_EQ(loadLevelData(bytes, size), 0) << name;
        // The loaded bytes belong to the caller and are freed once the level has been read from
        // them.
        free(bytes);
        EXPECT_GE(mapLength, 1) << name;
    }
    closeArchives();
}

}  // namespace
