// The player figure's record, which the session owns (one instance) and
// which every part of the world reads or changes. Positions are world
// pixels, dy is quarter pixels per frame (down positive).
#pragma once

struct Figure {
    int x;             // world pixels, left edge
    int y;             // world pixels, top edge
    int dy;            // quarter pixels per frame, down positive; 7 while standing
    int walkCount;     // +1 per frame walked right, -1 per frame walked left
    int timer;         // frames: standing still while alive, waiting once gone
    int sprite;        // block id drawn for the figure
    int active;        // 0/1: exists, is updated and drawn
    int dying;         // 0/1: killed, plays its death
    int madeIt;        // 0/1: reached the open exit door
    int atClosedDoor;  // 0/1: touched the closed exit door
    int jumpLock;      // 0/1: jump started, key not released since
    int bounce;        // 0/1: a monster was stomped this frame
    int onOneWay;      // 0/1: overlapped a one-way door cell last frame
    int oneWayX;       // world pixels, multiple of 16: that door cell
    int oneWayY;       // world pixels, multiple of 16
    int platform;      // index into platforms, -1 for none
    int deathAnim;     // animation kind standing in for the figure, 0 for none
};
static_assert(sizeof(Figure) == 17 * sizeof(int), "figure record: 17 ints");
