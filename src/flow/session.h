// Session globals shared by the game flow, input and the view.
#pragma once

extern int workflow;   // menu cursor, or which overlay the session shows
extern int paused;     // 0/1: the frame of play is frozen
extern int escape;     // 0/1: the player asked to leave the level
extern int hsRank;     // rank of the latest hiscore entry, -1 for none
extern int saved;      // 0/1: the savegame was written for the level just finished
extern const char* scroller;  // the title's credits line; null for the message table's own
extern int scrollidx;  // index of the credits line's first shown character
extern int scrolldx;   // 0 to 15: half pixels the line has moved past that character
extern int scrollmax;  // characters of the credits line
