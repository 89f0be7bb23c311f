// The savegame ./savegame.dat: the number of the last completed level in
// four bytes, wrapped with a random 16-bit value and a fixed mask so that
// a hand-edited file reads as no save.
#pragma once
#include <cstdint>

constexpr int SAVEGAME_BYTES = 4;
constexpr uint32_t SAVEGAME_MASK = 0x5c3e91d4u;   // XORed over the bytes, byte 0 with bits 0 to 7
constexpr unsigned SAVEGAME_FALLBACK_R = 0x6b2d;   // wrapper when ten draws of rand fail
constexpr int SAVED_LEVELS = 10;                   // valid saved values are 1 to 10

// Writes the save for a player who has just reached level (so level - 1 is
// completed), replacing the old file only once the new one is complete.
// Returns the level the file on disk now holds, which the session keeps in
// saved: level - 1 when written, else what loadGame reads from the old file.
int saveGame(int level);
// The saved level 1 to 10; 0 for a missing, short, altered or out-of-range file.
int loadGame();
