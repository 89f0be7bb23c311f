// Score, lives and rings at their limits, the resets and the world snapshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "play_fixture.h"
#include "world/anims.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/play.h"
#include "world/sfx.h"
#include "world/snapshot.h"
#include "world/state.h"

namespace {

// Checks the world's globals directly: how points turn into lives, how rings open the exit, what
// each reset clears, and whether a snapshot and its digest cover the state. Each test starts from
// initVars with no recorded sounds, so expected sounds are compared as complete lists. RingTest
// adds a small map with a closed door. The snapshot tests fill the globals through scribble and
// set pcount back to 0 before they end.
struct StateTest : ::testing::Test {
    void SetUp() override {
        initVars();
        recordedSounds.clear();
        sfxSink = recordSound;
    }
    // The sink and the maps are globals that outlast a test; freeMap also takes the maps that
    // RingTest and scribble allocate.
    void TearDown() override {
        sfxSink = nullptr;
        freeMap();
    }
};

TEST_F(StateTest, ScoreAndLivesAtTheirLimits) {
    struct Case {
        int score, lives, points, scoreAfter, livesAfter;
    };
    // A life comes with crossing a hundred, at most one for each call: 0 + 250 passes two hundreds
    // and still gives one. 9990 + 20 is cut to 9999 and stays within the same hundred, so it gives
    // none, while 9850 + 500 is cut too but passes 9900.
    const Case cases[] = {
        {95, 6, 20, 115, 7},     {9990, 6, 20, 9999, 6}, {9899, 6, 1, 9900, 7}, {9999, 6, 5, 9999, 6},
        {0, 6, 250, 250, 7},     {95, 99, 20, 115, 99},  {9850, 6, 500, 9999, 7}, {100, 6, 99, 199, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.score << " + " << k.points);
        score = k.score;
        lives = k.lives;
        recordedSounds.clear();
        addScore(k.points);
        EXPECT_EQ(score, k.scoreAfter);
        EXPECT_EQ(lives, k.livesAfter);
        // The list holds one sound for a life gained and is empty otherwise, so at 99 lives a
        // crossing must stay silent as well.
        EXPECT_EQ(recordedSounds, std::vector<int>(k.livesAfter - k.lives, SFX_TADA));
    }
}

TEST_F(StateTest, AddScore2TellsACrossingAndGivesTheLifeOnlyWhenAsked) {
    score = 980;
    EXPECT_EQ(addScore2(40, 0), 1);
    EXPECT_EQ(score, 1020);
    EXPECT_EQ(lives, START_LIVES);
    EXPECT_TRUE(recordedSounds.empty());
    // 1020 + 40 = 1060 crosses nothing; the next 40 reach 1100, and with the flag set the life is
    // added.
    EXPECT_EQ(addScore2(40, 1), 0);
    EXPECT_EQ(addScore2(40, 1), 1);
    EXPECT_EQ(lives, START_LIVES + 1);
    score = SCORE_MAX;
    EXPECT_EQ(addScore2(40, 1), 0);
    EXPECT_EQ(score, SCORE_MAX);
    EXPECT_EQ(lives, START_LIVES + 1);
}

TEST_F(StateTest, AnExtraLifeStopsAt99) {
    lives = 98;
    addLife();
    EXPECT_EQ(lives, 99);
    addLife();
    EXPECT_EQ(lives, 99);
    EXPECT_EQ(recordedSounds, std::vector<int>{SFX_TADA});
}

struct RingTest : StateTest {
    Figure fig{};
    void SetUp() override {
        // The base setup must run first: initVars drops the map, so one allocated earlier would be
        // lost.
        StateTest::SetUp();
        mapLength = 10;
        mapData = static_cast<int*>(calloc(10 * MAP_ROWS, sizeof(int)));
        mapOri = static_cast<int*>(calloc(10 * MAP_ROWS, sizeof(int)));
        // Maps are stored column by column, so this is the index of column 6, row 9, the door's
        // top left cell.
        door = 6 * MAP_ROWS + 9;
        setBlock(6, 9, 38);
        setBlock(7, 9, 39);
        setBlock(6, 10, 58);
        setBlock(7, 10, 59);
        fig.atClosedDoor = 1;
    }
    // Top left, top right, bottom left, bottom right: the order of the expected lists, 38, 39, 58,
    // 59 closed and 27, 28, 47, 48 open.
    static std::vector<int> doorCells() { return {getBlock(6, 9), getBlock(7, 9), getBlock(6, 10), getBlock(7, 10)}; }
};

TEST_F(RingTest, TheLastRingOpensTheDoorInTheWorkingMap) {
    stars = 2;
    eatStar(&fig);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(doorCells(), (std::vector<int>{38, 39, 58, 59}));
    EXPECT_TRUE(recordedSounds.empty());
    eatStar(&fig);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(doorCells(), (std::vector<int>{27, 28, 47, 48}));
    // The original map keeps the closed door's cell after the working map has changed.
    EXPECT_EQ(getMapOri(7, 10), 59);
    EXPECT_EQ(fig.atClosedDoor, 0);
    EXPECT_EQ(recordedSounds, std::vector<int>{SFX_KLACK});
    // The door opens when the count reaches exactly 0; a further ring takes it to -1 without a
    // second sound.
    eatStar(&fig);
    EXPECT_EQ(stars, -1);
    EXPECT_EQ(recordedSounds, std::vector<int>{SFX_KLACK});
}

TEST_F(RingTest, AtTheScoreCapARingStillCounts) {
    score = SCORE_MAX;
    stars = 1;
    eatStar(&fig);
    EXPECT_EQ(score, SCORE_MAX);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(doorCells(), (std::vector<int>{27, 28, 47, 48}));
}

// A door of -1 means the level has none; the whole working map is compared, so a write through
// that index to any cell would show.
TEST_F(RingTest, WithoutADoorTheLastRingWritesNothing) {
    door = -1;
    stars = 1;
    const std::vector<int> before(mapData, mapData + 10 * MAP_ROWS);
    eatStar(&fig);
    EXPECT_EQ(std::vector<int>(mapData, mapData + 10 * MAP_ROWS), before);
}

TEST_F(StateTest, ResetsOfANewGameASessionAndALife) {
    score = 500, lives = 2, level = 7;
    strcpy(messageString, "SMASHED");
    stars = 4, step = 300;
    timeLeft = 5, airLeft = 3, pushForce = 2, last_left = 1;
    startAnim(0, 0, ANIM_FLAG);
    startMonster(0, 0, MASKY);

    // The three resets run in turn on the same dirty state, so each block also shows what that
    // reset leaves alone: initLife keeps the score and the message, initVars0 keeps the rings.
    initLife();
    EXPECT_EQ(timeLeft, 9000);
    EXPECT_EQ(airLeft, 620);
    EXPECT_EQ(pushForce, 0);
    EXPECT_FALSE(aos[0].active);
    EXPECT_FALSE(monst[0].active);
    EXPECT_EQ(score, 500);
    EXPECT_STREQ(messageString, "SMASHED");

    initVars0();
    EXPECT_EQ(score, 0);
    EXPECT_EQ(lives, 6);
    EXPECT_EQ(level, 0);
    EXPECT_STREQ(messageString, "");
    EXPECT_EQ(stars, 4);

    // Gives initVars a map to drop.
    mapLength = 3;
    mapData = static_cast<int*>(calloc(3 * MAP_ROWS, sizeof(int)));
    initVars();
    EXPECT_EQ(mapLength, 0);
    EXPECT_EQ(mapData, nullptr);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(last_left, 0);
}

// The int globals of the world; each gets its own value, so a field saved
// or restored into the wrong place shows.
int* const INT_GLOBALS[] = {&score, &lives, &level, &stars, &door, &checkpoint, &startx, &starty, &startf,
                            &timeLeft, &airLeft, &step, &last_left, &last_right, &pushForce, &inWater, &pcount};

// Fills the world with values derived from base, so two bases give worlds that differ throughout.
// Map lengths differ too: base 100 gives 2 + 1 = 3 columns, base 201 gives 2 + 0 = 2, which makes
// a restore change the map's size. mapData counts up and mapOri down, so swapped maps are noticed.
void scribble(int base) {
    for (int i = 0; i < 17; i++) *INT_GLOBALS[i] = base + i;
    snprintf(messageString, MESSAGE_SIZE, "MESSAGE %d", base);
    for (int i = 0; i < MONST_SLOTS; i++) monst[i] = {base, i, 1, 2, 3, 4, 5, base & 1, 6, 7};
    for (int i = 0; i < MAX_PLATFORMS; i++) platforms[i] = {base, i, 1};
    for (int i = 0; i < MAX_ANIMS; i++) aos[i] = {base, i, 3, 4, base & 1};
    freeMap();
    mapLength = 2 + base % 3;
    mapData = static_cast<int*>(malloc(sizeof(int) * MAP_ROWS * mapLength));
    mapOri = static_cast<int*>(malloc(sizeof(int) * MAP_ROWS * mapLength));
    for (int i = 0; i < MAP_ROWS * mapLength; i++) mapData[i] = base + i, mapOri[i] = base - i;
}

TEST_F(StateTest, ASnapshotPutsBackEveryWorldGlobal) {
    scribble(100);
    WorldSnapshot first, second, back;
    saveWorld(&first);
    scribble(201);
    saveWorld(&second);
    ASSERT_EQ(restoreWorld(&first), 0);
    // Saving again after the restore lets the tables be compared snapshot against snapshot.
    saveWorld(&back);
    EXPECT_EQ(mapLength, 3);
    for (int i = 0; i < 17; i++) EXPECT_EQ(*INT_GLOBALS[i], 100 + i) << "global " << i;
    EXPECT_STREQ(messageString, "MESSAGE 100");
    EXPECT_EQ(back.mapData, first.mapData);
    EXPECT_EQ(back.mapOri, first.mapOri);
    // Bytes are compared only up to mapLength; the maps are vectors, whose bytes would hold
    // addresses, so they are compared with == above.
    const size_t scalars = offsetof(WorldSnapshot, mapLength) + sizeof(int);  // the padding after is not compared
    EXPECT_EQ(memcmp(&back, &first, scalars), 0);
    EXPECT_EQ(memcmp(&back.monst, &first.monst, sizeof first.monst), 0);
    EXPECT_EQ(memcmp(&back.platforms, &first.platforms, sizeof first.platforms), 0);
    EXPECT_EQ(back.pcount, first.pcount);
    EXPECT_EQ(memcmp(&back.aos, &first.aos, sizeof first.aos), 0);
    // Guards the comparison itself: two different worlds must not look equal.
    EXPECT_NE(memcmp(&second, &first, scalars), 0);
    pcount = 0;  // the scribbled count is no table size
}

// A snapshot whose two maps differ in size cannot be put back whole.
TEST_F(StateTest, ASnapshotWithMapsOfTwoSizesLeavesTheWorldAlone) {
    scribble(100);
    WorldSnapshot w;
    saveWorld(&w);
    // Leaves mapOri one cell shorter than mapData.
    w.mapOri.pop_back();
    scribble(201);
    EXPECT_EQ(restoreWorld(&w), -1);
    // Both values still come from scribble(201), so the refusal must precede any write to them.
    EXPECT_EQ(score, 201);
    EXPECT_EQ(mapData[0], 201);
    pcount = 0;
}

// The digest a proof pins: equal for a world put back, moved by a change in
// any one place of the snapshot or the figure, blind to what follows the
// end of the message.
TEST_F(StateTest, TheWorldDigestSeesEveryFieldAndOnlyTheMessageText) {
    scribble(100);
    Figure fig{};
    fig.x = 40;
    WorldSnapshot w;
    saveWorld(&w);
    const unsigned long long base = digestWorld(&w, &fig);
    ASSERT_EQ(restoreWorld(&w), 0);
    WorldSnapshot again;
    saveWorld(&again);
    // The second snapshot has its own map storage, so the digest must depend on the contents, not
    // on addresses.
    EXPECT_EQ(digestWorld(&again, &fig), base);

    WorldSnapshot moved = w;
    moved.messageString[20] = 'X';  // after the text's end
    EXPECT_EQ(digestWorld(&moved, &fig), base);

    // Several changes hit the last slot of a table or the last map cell, which a digest that stops
    // early would miss.
    std::vector<void (*)(WorldSnapshot*, Figure*)> changes = {
        [](WorldSnapshot* s, Figure*) { s->score++; },
        [](WorldSnapshot* s, Figure*) { s->pcount++; },
        [](WorldSnapshot* s, Figure*) { s->inWater ^= 1; },
        [](WorldSnapshot* s, Figure*) { s->messageString[0] = 'N'; },
        [](WorldSnapshot* s, Figure*) { s->mapData.back()++; },
        [](WorldSnapshot* s, Figure*) { s->mapOri.front()++; },
        [](WorldSnapshot* s, Figure*) { s->monst[MONST_SLOTS - 1].hits++; },
        [](WorldSnapshot* s, Figure*) { s->platforms[MAX_PLATFORMS - 1].dy = -1; },
        [](WorldSnapshot* s, Figure*) { s->aos[MAX_ANIMS - 1].tick++; },
        [](WorldSnapshot*, Figure* f) { f->deathAnim++; },
    };
    for (size_t i = 0; i < changes.size(); i++) {
        // Fresh copies each round, so that one change alone has to move the digest.
        WorldSnapshot s = w;
        Figure f = fig;
        changes[i](&s, &f);
        EXPECT_NE(digestWorld(&s, &f), base) << "change " << i;
    }
    pcount = 0;
}

}  // namespace
