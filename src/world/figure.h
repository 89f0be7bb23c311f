// The player figure: its record, one frame of walking, jumping, pushing,
// riding and touching the map, and the walking flags that outlive a frame.
// Positions are world pixels, dy is quarter pixels per frame (down positive).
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

constexpr int scrollOne = 200;  // pixels from the left screen edge: scroll by 1
constexpr int scrollTwo = 230;  // pixels from the left screen edge: scroll by 2

extern int last_right;  // 0/1: walking right until x is a multiple of 8
extern int last_left;   // 0/1: walking left until x is a multiple of 8
extern int pushForce;   // frames spent pushing against a pushable block

// Puts a fresh, standing figure at (x, y); oneWayX/Y and platform are kept.
void placeFigure(Figure* figure, int x, int y);
// One frame of the figure with the logical keys (0/1); minX is the left
// screen edge, which the figure cannot pass. Call only while active.
void walk(Figure* figure, int left, int right, int jump, int crawl, int minX);
// 1 when the figure is active and not dying, else 0.
int isActive(const Figure* figure);
// 1 when the figure is active and has reached the open door, else 0.
int haveMadeit(const Figure* figure);
// Sets the restart position and whether it came from a checkpoint.
void setStart(int x, int y, int fromCheckpoint);
