// World state: score, lives, the level being played, the rings still to
// collect, the restart position, time, air and the current message, with
// the reset of a new game and the rules that change score and lives. The
// map and its door live in map.h, the figure's walking flags in figure.h,
// the records in monsters.h, platforms.h and anims.h; the resets of a
// session and a life are in play.h, the snapshot of it all in snapshot.h.
#pragma once

#include "world/figure_record.h"

constexpr int SCORE_MAX = 9999;      // points
constexpr int LIVES_MAX = 99;
constexpr int START_LIVES = 6;
constexpr int START_X = 16;          // pixels: restart position of a new level
constexpr int START_Y = 100;         // pixels
constexpr int MESSAGE_SIZE = 256;    // bytes of messageString
constexpr int LIFE_TIME = 9000;      // frames of time at the start of a life
constexpr int FULL_AIR = 620;        // frames of air at the start of a life

extern int score;        // points, 0 to SCORE_MAX
extern int lives;        // 0 to LIVES_MAX
extern int level;        // -1 test level, 0 title, 1 to 10 playing
extern int stars;        // rings still to collect; the door opens at 0; may go below 0
extern int checkpoint;   // 0/1: a checkpoint was taken in this life
extern int startx;       // pixels: where the figure starts
extern int starty;       // pixels
extern int startf;       // 0/1: the start comes from a checkpoint; markers do not move it
extern int timeLeft;     // frames left in this life
extern int airLeft;      // frames of air left
extern int step;         // pixels: world x shown at the left edge of the view
extern char messageString[MESSAGE_SIZE];  // the cause of the last death, "" for none

// Adds points up to SCORE_MAX, with an extra life for crossing a hundred;
// nothing at all once the score is SCORE_MAX.
void addScore(int points);
// As addScore, but the extra life only when giveLife is not 0; 1 when the
// points crossed a hundred, else 0.
int addScore2(int points, int giveLife);
// One more life with "tada", unless lives is LIVES_MAX.
void addLife();
// A ring was eaten: one point, one ring less; the last ring opens the door.
void eatStar(Figure* figure);
// Resets for a new game: score, lives, level and the message. The session
// resets its own part (menu cursor, hiscore rank, title scroller) beside it.
void initVars0();
