// The player figure's frame: walking, jumping, pushing, riding and touching
// the map, and the walking flags that outlive a frame. The record is in
// figure_record.h; how the figure is placed and dies is in deaths.h.
#pragma once

#include "world/figure_record.h"

constexpr int scrollOne = 200;  // pixels from the left screen edge: scroll by 1
constexpr int scrollTwo = 230;  // pixels from the left screen edge: scroll by 2

extern int last_right;  // 0/1: walking right until x is a multiple of 8
extern int last_left;   // 0/1: walking left until x is a multiple of 8
extern int pushForce;   // frames spent pushing against a pushable block

// One frame of the figure with the logical keys (0/1); minX is the left
// screen edge, which the figure cannot pass. Call only while active.
void walk(Figure* figure, int left, int right, int jump, int crawl, int minX);
// Sets the restart position and whether it came from a checkpoint.
void setStart(int x, int y, int fromCheckpoint);
