// The animation slots: each block kind's schedule against the cells it
// writes, the moving blocks with their placeholders and underlay, the death
// sequences, and the slot allocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "play_fixture.h"
#include "world/anims.h"
#include "world/figure.h"
#include "world/map.h"
#include "world/sfx.h"

namespace {

struct AnimsTest : ::testing::Test {
    static constexpr int COLUMNS = 10;
    Figure fig{};

    void SetUp() override {
        // Any earlier map is released before the pointers are overwritten. Both arrays come from
        // calloc, which leaves every cell 0 (empty), and freeMap takes them back in TearDown.
        freeMap();
        mapLength = COLUMNS;
        mapData = static_cast<int*>(calloc(COLUMNS * MAP_ROWS, sizeof(int)));
        mapOri = static_cast<int*>(calloc(COLUMNS * MAP_ROWS, sizeof(int)));
        clearAnims();
        recordedSounds.clear();
        sfxSink = recordSound;
    }
    void TearDown() override {
        sfxSink = nullptr;
        freeMap();
    }
    // Puts id into both maps, as a loaded level has it.
    static void put(int c, int r, int id) {
        // Cells are stored column by column, so the row is the fast index. Nothing checks the
        // range: c must be below COLUMNS and r below MAP_ROWS.
        mapData[c * MAP_ROWS + r] = id;
        mapOri[c * MAP_ROWS + r] = id;
    }
    static void ground(int r) {
        for (int c = 0; c < COLUMNS; c++) put(c, r, 21);
    }
    void update(int n = 1) {
        for (int i = 0; i < n; i++) updateAnims(&fig);
    }
    static int active() {
        return static_cast<int>(std::count_if(aos.begin(), aos.end(), [](const Anim& a) { return a.active; }));
    }
    void settle() {
        // The limit of 400 updates stops an animation that loops for good, such as ANIM_SUICIDE,
        // from hanging the test. The ASSERT after it returns only from settle, so the calling test
        // carries on with its own checks.
        for (int i = 0; i < 400 && active() > 0; i++) update();
        ASSERT_EQ(active(), 0);
    }
};

TEST_F(AnimsTest, EachBlockKindWritesItsScheduleAndEnds) {
    struct Case {
        int kind, start;
        std::vector<std::pair<int, int>> runs;  // cell value, updates it lasts
    };
    // The run lengths add up to the whole life of the animation, and the final update both writes
    // its cell and frees the slot. ANIM_BREAK lasts 4 * 8 + 9 = 41 updates: it is active after 40
    // and inactive after 41.
    const Case cases[] = {
        {ANIM_BREAK, 40, {{200, 8}, {201, 8}, {202, 8}, {203, 8}, {0, 9}}},
        {ANIM_CRUMBLE, 22, {{180, 8}, {181, 8}, {182, 8}, {183, 8}, {0, 9}}},
        {ANIM_TRAP, 86, {{87, 4}, {105, 3}}},
        {ANIM_BUMP, 20, {{80, 2}, {100, 2}, {120, 2}, {20, 3}}},
        {ANIM_ONEWAY, 88, {{89, 4}, {69, 1}}},
        {ANIM_FLAG, 17, {{17, 6}, {18, 6}, {19, 4}}},
        {ANIM_VANISH, 41, {{0, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        clearAnims();
        put(4, 6, k.start);
        // Any pixel inside the cell will do: (71, 111) divides by 16 to column 4, row 6.
        ASSERT_EQ(startAnim(4 * 16 + 7, 6 * 16 + 15, k.kind), 1);
        int total = 0;
        for (auto [id, n] : k.runs) total += n;
        int done = 0;
        for (auto [id, n] : k.runs) {
            for (int i = 0; i < n; i++) {
                ASSERT_TRUE(aos[0].active) << "update " << done + 1;
                update();
                done++;
                EXPECT_EQ(getBlock(4, 6), id) << "update " << done;
                // These kinds change mapOri as well as mapData, unlike the moving blocks below,
                // which leave the underlay of the cell they enter alone.
                EXPECT_EQ(getMapOri(4, 6), id) << "update " << done;
                EXPECT_EQ(aos[0].active, done < total) << "update " << done;
            }
        }
    }
}

TEST_F(AnimsTest, AMineLeavesWaterAndExplodesFor32Updates) {
    put(3, 3, 140);
    ASSERT_EQ(startAnim(48, 48, ANIM_MINE), 1);
    update();
    EXPECT_EQ(getBlock(3, 3), 85);
    EXPECT_EQ(getMapOri(3, 3), 85);
    // The first update has already written the water, so the explosion runs on over a finished
    // cell: 1 + 30 + 1 = 32 updates.
    update(30);
    EXPECT_TRUE(aos[0].active);
    update();
    EXPECT_FALSE(aos[0].active);
}

TEST_F(AnimsTest, APushedBlockHoldsBothCellsThenArrives) {
    ground(6);
    put(3, 5, PUSH_BLOCK);
    // The target holds a block that can be pushed over. It must survive in mapOri while mapData
    // shows first the placeholder and then the pushed block.
    put(4, 5, 41);
    ASSERT_EQ(startAnim(48, 80, ANIM_PUSH_RIGHT), 1);
    update();
    EXPECT_EQ(getBlock(3, 5), PLACEHOLDER);
    EXPECT_EQ(getBlock(4, 5), PLACEHOLDER);
    EXPECT_EQ(getMapOri(4, 5), 41);
    update(2);
    EXPECT_EQ(getBlock(4, 5), PLACEHOLDER);
    update();
    EXPECT_EQ(getBlock(3, 5), 0);  // a block there since loading leaves empty ground
    EXPECT_EQ(getMapOri(3, 5), 0);
    EXPECT_EQ(getBlock(4, 5), PUSH_BLOCK);
    EXPECT_EQ(getMapOri(4, 5), 41);
    EXPECT_EQ(active(), 0);
    // The block has ground under its new cell, so it does not fall, and arriving by a slide alone
    // makes no sound.
    EXPECT_TRUE(recordedSounds.empty());
}

TEST_F(AnimsTest, APushedBlockWithNothingBelowFallsAndLandsWithOneKrack) {
    ground(9);
    // The pillar in column 3 holds the block up before the push, while column 2 is open down to
    // the ground in row 9. The block therefore slides to (2, 5) and drops three rows to (2, 8).
    for (int r = 6; r < 9; r++) put(3, r, 21);
    put(3, 5, PUSH_BLOCK);
    ASSERT_EQ(startAnim(48, 80, ANIM_PUSH_LEFT), 1);
    // The fourth update ends the slide and starts the fall at once. The placeholders are in place
    // before the update returns, so nothing can enter the two cells in between.
    update(4);
    EXPECT_EQ(getBlock(3, 5), 0);
    EXPECT_EQ(getBlock(2, 5), PLACEHOLDER);  // the fall has taken both its cells
    EXPECT_EQ(getBlock(2, 6), PLACEHOLDER);
    settle();
    for (int r = 5; r < 8; r++) EXPECT_EQ(getBlock(2, r), 0) << r;
    EXPECT_EQ(getBlock(2, 8), PUSH_BLOCK);
    EXPECT_EQ(recordedSounds, std::vector<int>{SFX_KRACK});
}

TEST_F(AnimsTest, SlidingTheLowerBlockOfAStackDropsTheUpperOne) {
    ground(6);
    put(3, 5, PUSH_BLOCK);
    put(3, 4, PUSH_BLOCK);
    ASSERT_EQ(startAnim(48, 80, ANIM_PUSH_RIGHT), 1);
    // Two moves run here: the lower block slides to (4, 5), and the upper one falls from (3, 4)
    // into the cell it left. The single SFX_KRACK belongs to the fall, as a slide onto ground is
    // silent.
    settle();
    EXPECT_EQ(getBlock(4, 5), PUSH_BLOCK);
    EXPECT_EQ(getBlock(3, 5), PUSH_BLOCK);
    EXPECT_EQ(getBlock(3, 4), 0);
    EXPECT_EQ(getMapOri(3, 4), 0);
    EXPECT_EQ(recordedSounds, std::vector<int>{SFX_KRACK});
}

TEST_F(AnimsTest, AFallReservesItsCellsAtOnceAndKeepsTheUnderlay) {
    put(5, 2, PUSH_BLOCK);
    put(5, 3, 85);
    ASSERT_EQ(startAnim(80, 32, ANIM_FALL), 1);
    // No update has run yet. startAnim itself must claim both cells, or another block could move
    // into the lower one before the next update.
    EXPECT_EQ(getBlock(5, 2), PLACEHOLDER);
    EXPECT_EQ(getBlock(5, 3), PLACEHOLDER);
    EXPECT_EQ(getMapOri(5, 3), 85);
}

TEST_F(AnimsTest, ABlockFallingFromTheBottomRowLeavesTheMap) {
    // Row 11 is the last row, so there is no cell below to reserve. With 12 rows to a column, a
    // write to row 12 of column 5 would land at index 5 * 12 + 12 = 72, which is row 0 of column
    // 6.
    put(5, 11, PUSH_BLOCK);
    ASSERT_EQ(startAnim(80, 176, ANIM_FALL), 1);
    EXPECT_EQ(getBlock(5, 11), PLACEHOLDER);
    update(4);
    EXPECT_EQ(getBlock(5, 11), 0);
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(getBlock(6, 0), 0);  // the cell after the map's bottom row in memory
}

TEST_F(AnimsTest, DeathSequencesReleaseTheFigureAndLoopOrEnd) {
    struct Case {
        int kind, releasedAt, kindAfter, activeAfter;
    };
    const Case cases[] = {
        {ANIM_SUICIDE, 64, ANIM_SUICIDE, 1}, {ANIM_CRUSHED, 32, ANIM_CRUSHED, 0}, {ANIM_DROWNING, 64, ANIM_BUBBLES, 1},
        {ANIM_BLOWN, 64, ANIM_BLOWN, 0},     {ANIM_KILLED, 64, ANIM_KILLED, 0},   {ANIM_CUT, 64, ANIM_CUT, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        clearAnims();
        fig.deathAnim = k.kind;
        fig.y = 100;
        // Here aos[0].x keeps the pixel 37; block kinds store the cell number instead, as the
        // restart test below shows with x = 2 for pixel 47.
        ASSERT_EQ(startAnim(37, 100, k.kind), 1);
        EXPECT_EQ(aos[0].x, 37);  // death sequences keep pixels
        update(k.releasedAt - 1);
        EXPECT_EQ(fig.deathAnim, k.kind);
        EXPECT_EQ(fig.y, 100);
        update();
        EXPECT_EQ(fig.deathAnim, 0);
        // The release clears deathAnim and puts the figure far below the map in the same update,
        // so it does not reappear where it died.
        EXPECT_EQ(fig.y, 1250);
        EXPECT_EQ(aos[0].kind, k.kindAfter);
        EXPECT_EQ(aos[0].active, k.activeAfter);
        // The release must happen once. ANIM_SUICIDE and ANIM_BUBBLES keep looping through these
        // updates without touching the figure again.
        update(500);
        EXPECT_EQ(aos[0].active, k.activeAfter);
        EXPECT_EQ(fig.y, 1250);
    }
}

TEST_F(AnimsTest, TheSuicideRepeatsItsLastFrames) {
    ASSERT_EQ(startAnim(0, 0, ANIM_SUICIDE), 1);
    update(64);
    // The tick goes from 63 straight back to 23 and does not rest on 64, for which animationImage
    // has no picture.
    EXPECT_EQ(aos[0].tick, 23);
    update(40);
    EXPECT_EQ(aos[0].tick, 63);
    update();
    EXPECT_EQ(aos[0].tick, 23);  // frames 2 to 7 again, every 41 updates
}

TEST_F(AnimsTest, ASeventeenthAnimationIsRefused) {
    // Each start needs a cell of its own, because a second start at a busy cell restarts that slot
    // instead of filling another.
    for (int i = 0; i < MAX_ANIMS; i++) ASSERT_EQ(startAnim(16 * (i % COLUMNS), 16 * (i / COLUMNS), ANIM_FLAG), 1);
    const auto before = aos;
    const std::vector<int> cells(mapData, mapData + COLUMNS * MAP_ROWS);
    // ANIM_FALL reserves map cells as soon as it starts, so it would show a startAnim that changed
    // the map before finding that no slot was free.
    EXPECT_EQ(startAnim(16 * 9, 16 * 5, ANIM_FALL), 0);
    for (int i = 0; i < MAX_ANIMS; i++) {
        EXPECT_EQ(aos[i].x, before[i].x);
        EXPECT_EQ(aos[i].y, before[i].y);
        EXPECT_EQ(aos[i].kind, before[i].kind);
        EXPECT_EQ(aos[i].tick, before[i].tick);
    }
    EXPECT_EQ(std::vector<int>(mapData, mapData + COLUMNS * MAP_ROWS), cells);
}

TEST_F(AnimsTest, AnAnimationAtABusyCellRestartsItsSlot) {
    ASSERT_EQ(startAnim(0, 0, ANIM_FLAG), 1);
    ASSERT_EQ(startAnim(32, 48, ANIM_BREAK), 1);
    update(5);
    // The pixel (47, 49) lies in the same cell (2, 3) as the running break. The result 0 means
    // that no new slot was taken, not that nothing happened: slot 1 now holds the bump from tick
    // 0.
    EXPECT_EQ(startAnim(32 + 15, 48 + 1, ANIM_BUMP), 0);
    EXPECT_EQ(active(), 2);
    EXPECT_EQ(aos[1].kind, ANIM_BUMP);
    EXPECT_EQ(aos[1].tick, 0);
    EXPECT_EQ(aos[1].x, 2);
    EXPECT_EQ(aos[1].y, 3);
    clearAnims();
    EXPECT_EQ(active(), 0);
}

}  // namespace
