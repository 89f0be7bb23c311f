// How the figure dies, the time and air it has, and how a life starts and
// ends. A visible death goes through figureDying, an instant one through
// killFigure; the session then waits on the figure's timer.
#pragma once

#include "world/figure_record.h"

constexpr int GONE_WAIT = 180;    // frames the session waits after killFigure

extern int inWater;  // 0/1: the splash of the current stay in water was played

// Puts a fresh, standing figure at (x, y); oneWayX/Y and platform are kept.
void placeFigure(Figure* figure, int x, int y);
// 1 when the figure is active and not dying, else 0.
int isActive(const Figure* figure);
// 1 when the figure is active and has reached the open door, else 0.
int haveMadeit(const Figure* figure);
// Starts a visible death with message and death animation kind (0: flung up);
// does nothing when the figure is already dying.
void figureDying(Figure* figure, const char* message, int anim);
// Removes the figure at once with message; the life ends GONE_WAIT frames later.
void killFigure(Figure* figure, const char* message, int anim);
// Drops a new figure from (startx, starty) onto the ground below it, or onto
// the bottom of the map when there is none, and clears the splash state.
void placeLife(Figure* figure);
// The time and air rules of one frame, right after walk.
void updateTimeAndAir(Figure* figure);
// Counts a gone figure's wait down; 1 when the life is over, else 0.
int lifeOver(Figure* figure);
