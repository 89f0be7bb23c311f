// The block model: what every pixel in and around the map answers, and
// which of the two maps each write reaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "world/figure.h"
#include "world/map.h"

namespace {

// Checks the answers of the block queries and the reach of the block writes on a map four columns
// wide. The fixture allocates the working map and the original map itself, both zeroed, so a test
// depends on no level file and sees only the cells it fills. Both are indexed by column * MAP_ROWS
// + row. Tests write cells directly into the two maps, then ask by cell or by pixel, or write
// through the setters and compare the maps.
struct MapTest : ::testing::Test {
    static constexpr int COLUMNS = 4;

    void SetUp() override {
        // Releases a map that may still be loaded before the pointers are overwritten.
        freeMap();
        mapLength = COLUMNS;
        mapData = static_cast<int*>(calloc(COLUMNS * MAP_ROWS, sizeof(int)));
        mapOri = static_cast<int*>(calloc(COLUMNS * MAP_ROWS, sizeof(int)));
    }
    void TearDown() override { freeMap(); }

    // Puts id into both maps, as a loaded level has it.
    static void put(int c, int r, int id) {
        // Bypasses setBlock, which would keep some ids out of mapOri, and does no range check.
        mapData[c * MAP_ROWS + r] = id;
        mapOri[c * MAP_ROWS + r] = id;
    }
    // Returns a copy, so a snapshot taken before a write can be compared with the map after it.
    static std::vector<int> data() { return {mapData, mapData + COLUMNS * MAP_ROWS}; }
    static std::vector<int> ori() { return {mapOri, mapOri + COLUMNS * MAP_ROWS}; }
};

TEST_F(MapTest, MapEndsAreWallsBelowIsOpenAboveRepeatsTheTopRow) {
    put(0, 11, 21);
    // Cell (1, 0) covers x 16 to 31, and those columns stay solid at any height above the map.
    put(1, 0, 21);
    EXPECT_TRUE(isSolidPos(-1, 100));
    EXPECT_TRUE(isSolidPos(16 * COLUMNS, 100));
    EXPECT_TRUE(isSolidPos(0, 191));
    EXPECT_FALSE(isSolidPos(0, 192));
    EXPECT_FALSE(isSolidPos(0, 1000));
    EXPECT_TRUE(isSolidPos(16, -5));
    EXPECT_TRUE(isSolidPos(31, -1000));
    EXPECT_FALSE(isSolidPos(0, -5));
    EXPECT_FALSE(isSolidPos(32, -5));
}

TEST_F(MapTest, CellReadsOutsideTheMapAnswerEmpty) {
    // With every cell filled, a read that wrapped into a neighbour would give 21: (0, MAP_ROWS) is
    // index 12, which is also cell (1, 0).
    for (int c = 0; c < COLUMNS; c++)
        for (int r = 0; r < MAP_ROWS; r++) put(c, r, 21);
    EXPECT_EQ(getBlock(-1, 0), 0);
    EXPECT_EQ(getBlock(COLUMNS, 0), 0);
    EXPECT_EQ(getBlock(0, -1), 0);
    EXPECT_EQ(getBlock(0, MAP_ROWS), 0);
    EXPECT_EQ(getBlockAtPos(-1, 0), 0);
    EXPECT_EQ(getBlockAtPos(0, -1), 0);
    EXPECT_EQ(getBlockAtPos(16 * COLUMNS, 0), 0);
    EXPECT_EQ(getBlockAtPos(0, 192), 0);
    EXPECT_EQ(getBlockAtPos(16 * COLUMNS - 1, 191), 21);
    EXPECT_EQ(getMapOri(COLUMNS, 0), 0);
}

TEST_F(MapTest, EachKindOfCellAnswersThePredicates) {
    struct Case {
        // The lethal column holds the block id itself, since isLeathalPos returns that and not 1.
        // A push block is solid by position but not by id.
        int id, solidPos, solidBlock, lethal, push;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},     {21, 1, 1, 0, 0},      {PLACEHOLDER, 1, 1, 0, 0}, {PUSH_BLOCK, 1, 0, 0, 1},
        {86, 0, 0, 0, 0},    {87, 0, 0, 87, 0},     {105, 0, 0, 105, 0},       {140, 0, 0, 140, 0},
        {181, 1, 1, 0, 0},   {182, 0, 0, 0, 0},     {66, 1, 1, 0, 0},          {88, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        // Cell (2, 5) covers x 32 to 47 and y 80 to 95, so the pixel (40, 85) lies inside it.
        put(2, 5, k.id);
        SCOPED_TRACE(k.id);
        EXPECT_EQ(getBlock(2, 5), k.id);
        EXPECT_EQ(isSolidPos(40, 85), k.solidPos);
        EXPECT_EQ(isSolidBlock(k.id), k.solidBlock);
        EXPECT_EQ(isLeathalPos(40, 85), k.lethal);
        EXPECT_EQ(isPushPos(40, 85), k.push);
        EXPECT_EQ(isPushBlock(k.id), k.push);
    }
}

TEST_F(MapTest, NothingIsLethalOrPushableOutsideTheMap) {
    // Unlike solidity, lethality does not extend the top row upwards: y -1 gives 0 although the
    // cell below it is 105.
    for (int c = 0; c < COLUMNS; c++) put(c, 0, 105);
    put(0, 11, PUSH_BLOCK);
    EXPECT_EQ(isLeathalPos(5, -1), 0);
    EXPECT_EQ(isLeathalPos(-1, 5), 0);
    EXPECT_EQ(isLeathalPos(5, 5), 105);
    EXPECT_FALSE(isPushPos(5, 192));
    EXPECT_FALSE(isPushPos(-1, 180));
    EXPECT_TRUE(isPushPos(5, 180));
}

TEST_F(MapTest, PlaceholderAndPushBlockReachTheWorkingMapOnly) {
    put(1, 3, 41);
    setBlock(1, 3, PUSH_BLOCK);
    EXPECT_EQ(getBlock(1, 3), PUSH_BLOCK);
    EXPECT_EQ(getMapOri(1, 3), 41);
    setBlock(1, 3, PLACEHOLDER);
    EXPECT_EQ(getBlock(1, 3), PLACEHOLDER);
    EXPECT_EQ(getMapOri(1, 3), 41);
    setBlock(1, 3, 0);
    EXPECT_EQ(getBlock(1, 3), 0);
    EXPECT_EQ(getMapOri(1, 3), 0);
}

TEST_F(MapTest, WritesOutsideTheMapChangeNothing) {
    const std::vector<int> before = data();
    // The pair (1, -12) gives index 12 - 12 = 0, a valid cell, so only a check of the row itself
    // keeps it out; (0, MAP_ROWS) likewise lands on index 12.
    for (auto [c, r] : {std::pair{-1, 0}, {COLUMNS, 0}, {0, -1}, {0, MAP_ROWS}, {1, -12}}) {
        setBlock(c, r, 21);
        setMapData(c, r, 21);
        setMapOri(c, r, 21);
    }
    EXPECT_EQ(data(), before);
    EXPECT_EQ(ori(), before);
}

TEST_F(MapTest, WaterIsTestedAtTheCentreOfTheFigure) {
    Figure fig{};
    for (int id : {85, 145, 146, 160, 163, 166}) {
        put(1, 2, id);
        fig.x = 16 - 7;  // centre at x 17: column 1
        fig.y = 32 - 8;  // centre at y 32: row 2
        EXPECT_TRUE(isWet(&fig)) << id;
        fig.x = 16 - 9;  // centre in column 0
        EXPECT_FALSE(isWet(&fig)) << id;
    }
    for (int id : {0, 147, 159, 167, 21}) {
        put(1, 2, id);
        // y is still 24 from the loop above, so the centre is (24, 32) inside cell (1, 2) and only
        // the id decides.
        fig.x = 16;
        EXPECT_FALSE(isWet(&fig)) << id;
    }
    put(0, 0, 85);
    fig.x = 0;
    // Puts the centre at y -1, just above the water in the top row.
    fig.y = -9;
    EXPECT_FALSE(isWet(&fig));
}

}  // namespace
