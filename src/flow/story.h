// The screens that frame the levels: the story pictures before a game, the
// level-complete sequence with its time and life bonuses, and the two
// closing pictures after the last level. A story picture waits for a key
// release; the level-complete sequence always runs its full length.
#pragma once
#include <libmodplug/modplug.h>

#include "world/figure.h"

constexpr int COMPLETE_FIRST_FRAME = 192;   // frame count of the sequence's first frame
constexpr int COMPLETE_END_FRAME = 552;     // frame count after its last: 360 frames
constexpr int TIME_BONUS_FRAME = 282;
constexpr int LIFE_BONUS_FRAME = 342;
constexpr int AWARD_FRAME = 492;            // the extra life of a bonus that crossed a hundred

// The opening pictures of a game that starts at level lvl: three before level
// 1, the last of them alone before any other. Leaves screen black.
void storyLine(int lvl);
// The two closing pictures; the last stays on screen.
void closeStory();
// The level-complete sequence over the finished level: the figure hidden,
// the level music replaced by the level-complete tune (*music is its
// handle afterwards), both bonuses added and at most one life awarded.
void levelComplete(Figure* figure, ModPlugFile** music);
