// Entering a name for the hiscore table after a game: up to eight letters
// or spaces chosen with the direction keys in a dialog over the darkened
// level. Start ends the name after the cursor; moving right past the
// eighth character keeps all eight.
#pragma once

#include "world/figure.h"

constexpr int NAME_LENGTH = 8;     // characters of a name at most
constexpr int NAME_REPEAT = 10;    // frames a held key waits after it acted

struct NameEntry {
    char name[NAME_LENGTH + 1];    // letters, spaces and '.' for positions not reached yet
    char cursor[NAME_LENGTH + 1];  // '-' under the current position, spaces elsewhere
    int position;                  // 0..7; NAME_LENGTH once the name is complete
    int countdown;                 // frames before held keys count again
};

// A fresh entry: "A......." with the cursor on the A.
void startNameEntry(NameEntry* entry);
// Acts on the held keys of one poll (down, up, left, then right, jump or
// pause; the first held wins); 1 when the cursor moved past the last
// position and the name is complete, else 0.
int nameEntryKeys(NameEntry* entry, int held);
// Cuts the name after the cursor unless it is complete.
void endNameEntry(NameEntry* entry);
// Runs the name entry when score beats the lowest hiscore and saves the
// entry; returns its rank 0..9, or -1 (and saves nothing) when the score
// does not qualify. hsRank is -1 meanwhile.
int checkHiscore(const Figure* figure);
