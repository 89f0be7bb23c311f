// The table of the ten best scores, kept in memory sorted from the best
// down and on disk as ./hiscores.dat: the 160 bytes of the table scrambled
// by a chained XOR. A file that fails the checks gives the tamper table.
#pragma once
#include <array>
#include <cstdint>

constexpr int HISCORE_COUNT = 10;
constexpr int HISCORE_NAME = 8;              // characters of a name at most
constexpr int HISCORE_BYTES = 160;           // bytes of the table and the file
constexpr int HISCORE_SEED = 0xa7;           // first key of the chained XOR
constexpr int HISCORE_MAX_SCORE = 1000000;   // points: no game gets near it
constexpr int DEFAULT_NAMES = 17;

constexpr int ORIGIN_PLAYER = 0;   // entered by a player
constexpr int ORIGIN_DEFAULT = 1;  // default entry: its name is drawn anew at every load
constexpr int ORIGIN_TAMPER = 2;   // entry of the tamper table

struct Hiscore {
    char name[HISCORE_NAME];  // NUL-padded; a name of 8 characters has no NUL here
    char end;                 // always 0: ends a name of 8 characters
    uint8_t origin;           // ORIGIN_*
    uint8_t unused[2];        // carried along when entries move
    int32_t score;            // points, little-endian in the file
};
static_assert(sizeof(Hiscore) == 16, "hiscore entry: 16 bytes");
static_assert(sizeof(Hiscore) * HISCORE_COUNT == HISCORE_BYTES, "hiscore table: 160 bytes");

extern std::array<Hiscore, HISCORE_COUNT> hiscores;                // the table, best first
extern const std::array<const char*, DEFAULT_NAMES> score_names;   // names of default entries
extern int hiscoresLocked;   // 0/1: the file found at load could not be read (or moved aside); never written
extern int hiscoresUnsaved;  // 0/1: an entry of this game is in the table but not yet on disk (the write failed)

// Scrambles length bytes in place with the low 8 bits of seed; nothing for length < 1.
void codebuf(unsigned char* buffer, int length, int seed);
// Undoes codebuf with the same seed.
void decodebuf(unsigned char* buffer, int length, int seed);
// Writes the table to ./hiscores.dat, replacing the old file only once the
// new one is complete; 0 on success, -1 when nothing was replaced (always
// while the file found at load could not be read). A failure leaves
// hiscoresUnsaved set while the table holds an entry not on disk; the next
// write that works saves it.
int saveBuffer();
// Fills the table from ./hiscores.dat. With no file, or one shorter than
// the table, a default table with names drawn after srand(ticks), saved at
// once; a file that fails the checks becomes the tamper table, saved too.
// A short or failing file is first moved aside to ./hiscores.dat.bak (the
// earlier ones to .bak.1 and .bak.2). A file
// that exists but cannot be read gives the default table in memory only,
// and no later save writes over it. Start-up passes its clock.
void loadHiscores(unsigned ticks);
// Inserts a player's entry (name of at most 8 characters) below the equal
// and higher scores and saves the file. Under a lock on the file, the table
// is read again first: when another game has written it since, its table
// takes the place of this one's, with this game's unsaved entries put in.
// Returns the entry's index 0 to 9, or -1 when it is not above entry 9.
int saveHiscores(int score, const char* name);
