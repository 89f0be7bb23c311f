// The savegame. The level sits in both bytes of t = r XOR (L * 257), so a
// reader checks that the two halves of t XOR r agree; r is never all zeros
// or all ones, which a blanked or filled file would give.
#include "save/savegame.h"

#include <cstdio>
#include <cstdlib>

#include "res/files.h"
#include "res/safefile.h"

static constexpr int R_DRAWS = 10;

static bool usableWrapper(unsigned r) { return r != 0 && r != 0xffff; }

static unsigned drawWrapper() {
    for (int i = 0; i < R_DRAWS; i++) {
        unsigned r = (unsigned)rand() & 0xffff;
        if (usableWrapper(r)) return r;
    }
    return SAVEGAME_FALLBACK_R;
}

static void applyMask(unsigned char* bytes) {
    for (int i = 0; i < SAVEGAME_BYTES; i++) bytes[i] ^= (unsigned char)(SAVEGAME_MASK >> (8 * i));
}

int saveGame(int level) {
    int completed = level - 1;
    unsigned r = drawWrapper();
    unsigned t = r ^ ((unsigned)(completed & 0xff) * 257);
    unsigned char bytes[SAVEGAME_BYTES] = {(unsigned char)(r >> 8), (unsigned char)t, (unsigned char)r,
                                           (unsigned char)(t >> 8)};
    applyMask(bytes);
    // CONTINUE must offer only what a later start will find.
    if (writeFileSafely(filename(nullptr, "savegame", "dat"), bytes, SAVEGAME_BYTES) != 0) return loadGame();
    return completed;
}

int loadGame() {
    const char* path = filename(nullptr, "savegame", "dat");
    if (pathKind(path) != PATH_REGULAR) return 0;   // a FIFO's open would wait for ever
    FILE* file = fopen(path, "rb");
    if (!file) return 0;
    unsigned char bytes[SAVEGAME_BYTES];
    size_t got = fread(bytes, 1, SAVEGAME_BYTES, file);
    fclose(file);
    if (got != SAVEGAME_BYTES) return 0;
    applyMask(bytes);
    unsigned r = bytes[0] << 8 | bytes[2];
    if (!usableWrapper(r)) return 0;
    unsigned d = (unsigned)(bytes[3] << 8 | bytes[1]) ^ r;
    if ((d >> 8) != (d & 0xff)) return 0;
    int completed = (int)(d & 0xff);
    return completed >= 1 && completed <= SAVED_LEVELS ? completed : 0;
}
