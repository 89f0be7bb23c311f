// The session's flags: data only. The layers below never read them; the
// session hands the view what it needs as an Overlay and applies what the
// input polling asks for itself.
#pragma once

extern int workflow;   // title: 0 prompt, 1..5 menu item, -3/-4 overlay; level: pause menu item 1..3, 0 none
extern int paused;     // 0/1: the frame of play is frozen
extern int escape;     // 0/1: the player asked to leave the level
extern int hsRank;     // rank of the latest hiscore entry, -1 for none
extern int saved;      // 0..10: last completed level of the savegame, 0 for none
extern const char* scroller;  // the title's credits line; null for the message table's own
extern int scrollidx;  // index of the credits line's first shown character
extern int scrolldx;   // 0 to 15: half pixels the line has moved past that character
extern int scrollmax;  // characters of the credits line
