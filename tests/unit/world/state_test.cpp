// Score, lives and rings at their limits, and the resets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "world/anims.h"
#include "world/figure.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/sfx.h"
#include "world/state.h"

namespace {

std::vector<int> sounds;
int recordSound(int id) {
    sounds.push_back(id);
    return 0;
}

struct StateTest : ::testing::Test {
    void SetUp() override {
        initVars();
        sounds.clear();
        sfxSink = recordSound;
    }
    void TearDown() override {
        sfxSink = nullptr;
        freeMap();
    }
};

TEST_F(StateTest, ScoreAndLivesAtTheirLimits) {
    struct Case {
        int score, lives, points, scoreAfter, livesAfter;
    };
    const Case cases[] = {
        {95, 6, 20, 115, 7},     {9990, 6, 20, 9999, 6}, {9899, 6, 1, 9900, 7}, {9999, 6, 5, 9999, 6},
        {0, 6, 250, 250, 7},     {95, 99, 20, 115, 99},  {9850, 6, 500, 9999, 7}, {100, 6, 99, 199, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.score << " + " << k.points);
        score = k.score;
        lives = k.lives;
        sounds.clear();
        addScore(k.points);
        EXPECT_EQ(score, k.scoreAfter);
        EXPECT_EQ(lives, k.livesAfter);
        EXPECT_EQ(sounds, std::vector<int>(k.livesAfter - k.lives, SFX_TADA));
    }
}

TEST_F(StateTest, AddScore2TellsACrossingAndGivesTheLifeOnlyWhenAsked) {
    score = 980;
    EXPECT_EQ(addScore2(40, 0), 1);
    EXPECT_EQ(score, 1020);
    EXPECT_EQ(lives, START_LIVES);
    EXPECT_TRUE(sounds.empty());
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
    EXPECT_EQ(sounds, std::vector<int>{SFX_TADA});
}

struct RingTest : StateTest {
    Figure fig{};
    void SetUp() override {
        StateTest::SetUp();
        mapLength = 10;
        mapData = static_cast<int*>(calloc(10 * MAP_ROWS, sizeof(int)));
        mapOri = static_cast<int*>(calloc(10 * MAP_ROWS, sizeof(int)));
        door = 6 * MAP_ROWS + 9;
        setBlock(6, 9, 38);
        setBlock(7, 9, 39);
        setBlock(6, 10, 58);
        setBlock(7, 10, 59);
        fig.atClosedDoor = 1;
    }
    static std::vector<int> doorCells() { return {getBlock(6, 9), getBlock(7, 9), getBlock(6, 10), getBlock(7, 10)}; }
};

TEST_F(RingTest, TheLastRingOpensTheDoorInTheWorkingMap) {
    stars = 2;
    eatStar(&fig);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(doorCells(), (std::vector<int>{38, 39, 58, 59}));
    EXPECT_TRUE(sounds.empty());
    eatStar(&fig);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(doorCells(), (std::vector<int>{27, 28, 47, 48}));
    EXPECT_EQ(getMapOri(7, 10), 59);
    EXPECT_EQ(fig.atClosedDoor, 0);
    EXPECT_EQ(sounds, std::vector<int>{SFX_KLACK});
    eatStar(&fig);
    EXPECT_EQ(stars, -1);
    EXPECT_EQ(sounds, std::vector<int>{SFX_KLACK});
}

TEST_F(RingTest, AtTheScoreCapARingStillCounts) {
    score = SCORE_MAX;
    stars = 1;
    eatStar(&fig);
    EXPECT_EQ(score, SCORE_MAX);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(doorCells(), (std::vector<int>{27, 28, 47, 48}));
}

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

    mapLength = 3;
    mapData = static_cast<int*>(calloc(3 * MAP_ROWS, sizeof(int)));
    initVars();
    EXPECT_EQ(mapLength, 0);
    EXPECT_EQ(mapData, nullptr);
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(last_left, 0);
}

}  // namespace
