// Frame pacing at 60 frames a second, in groups of three frames of 17, 17
// and 16 ms. A late machine may skip the drawing of up to two frames in a
// row while the logic keeps its full rate.
#pragma once

constexpr int FPS_FRAME_MS = 17;   // ms, frames 0 and 1 of a group
constexpr int FPS_GROUP_MS = 50;   // ms, a whole group of three

extern int skipFrame;        // 0/1: do not draw or present the coming frame
extern unsigned fpsCurTick;  // ms: when the pacer last finished
extern unsigned fpsGrpTick;  // ms: when the current group began
extern int cntFrames;        // 0..2: position in the group
extern int fpsSum;           // ms the frames are behind their period
extern int framesSkipped;    // 0..2: frames skipped in a row

// Starts pacing anew from the current tick.
void initFPS();
// Ends a frame: waits out the rest of its period or marks the next frame
// to be skipped.
void controlFPS();
