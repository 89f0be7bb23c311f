// World state and the score rules. Points stop at SCORE_MAX and lives at
// LIVES_MAX; every hundred points crossed gives one extra life per call.
#include "world/state.h"

#include "world/map.h"
#include "world/sfx.h"

int score = 0;
int lives = START_LIVES;
int level = 0;
int stars = 0;
int checkpoint = 0;
int startx = START_X;
int starty = START_Y;
int startf = 0;
int timeLeft = LIFE_TIME;
int airLeft = FULL_AIR;
int step = 0;
char messageString[MESSAGE_SIZE] = "";

// Compares the hundreds digit group before and after adding, so one call gives at most one life:
// 95 + 10 goes from 0 to 1, and 95 + 250 = 345 goes from 0 to 3, each worth a single life.
int addScore2(int points, int giveLife) {
    if (score >= SCORE_MAX) return 0;
    int old = score;
    score += points;
    int hundreds;
    if (score > SCORE_MAX) {
        score = SCORE_MAX;
        // The hundreds of the capped score. From 9890, adding 200 still crosses (98 to 99), but
        // from 9950 it does not, although the uncapped sum would reach 100.
        hundreds = 99;
    } else {
        hundreds = score / 100;
    }
    int crossed = old / 100 < hundreds;
    if (crossed && giveLife) addLife();
    return crossed;
}

void addScore(int points) {
    addScore2(points, 1);
}

void addLife() {
    if (lives >= LIVES_MAX) return;
    playSFX(SFX_TADA);
    lives++;
}

void eatStar(Figure* figure) {
    addScore(1);
    stars--;
    // Tests for exactly zero, so a count already below zero cannot open the door again.
    if (stars != 0) return;
    playSFX(SFX_KLACK);
    setDoor(DOOR_OPEN_TL, DOOR_OPEN_TR, DOOR_OPEN_BL, DOOR_OPEN_BR);
    figure->atClosedDoor = 0;
}

void initVars0() {
    score = 0;
    lives = START_LIVES;
    level = 0;
    messageString[0] = '\0';
}
