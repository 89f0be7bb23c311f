// Session globals shared by the game flow, input and the view.
#pragma once

extern int workflow;   // menu cursor, or which overlay the session shows
extern int paused;     // 0/1: the frame of play is frozen
extern int escape;     // 0/1: the player asked to leave the level
extern int hsRank;     // rank of the latest hiscore entry, -1 for none
extern int saved;      // 0/1: the savegame was written for the level just finished
