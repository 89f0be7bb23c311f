// The hiscore table and its file. Default entries are refreshed with new
// names at every load; anything implausible in the file replaces the whole
// table, so an edited file never shows.
#include "save/hiscores.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "res/files.h"
#include "res/safefile.h"

// The file is the table's bytes, scores little-endian.
static_assert(std::endian::native == std::endian::little, "hiscore file: little-endian host");

static constexpr std::array<Hiscore, HISCORE_COUNT> builtInTable() {
    std::array<Hiscore, HISCORE_COUNT> table{};
    for (int i = 0; i < HISCORE_COUNT; i++) {
        table[i].origin = ORIGIN_DEFAULT;
        table[i].score = 1000 - 100 * i;
    }
    return table;
}

std::array<Hiscore, HISCORE_COUNT> hiscores = builtInTable();

const std::array<const char*, DEFAULT_NAMES> score_names = {
    "ZAPPA", "MOLE",  "KIWI",    "BOLT",  "NUBS",   "JINX",   "TOFU",  "GRIZZ", "PIP",
    "WOBBLE", "SKIP", "MAGPIE", "FUZZ", "RAZOR", "CRUMB", "NOVA", "TAPIR",
};

static unsigned char* tableBytes() { return reinterpret_cast<unsigned char*>(hiscores.data()); }

void codebuf(unsigned char* buffer, int length, int seed) {
    unsigned char key = (unsigned char)seed;
    for (int i = 0; i < length; i++) {
        key ^= buffer[i];
        buffer[i] = key;
    }
}

void decodebuf(unsigned char* buffer, int length, int seed) {
    unsigned char key = (unsigned char)seed;
    for (int i = 0; i < length; i++) {
        unsigned char stored = buffer[i];
        buffer[i] = key ^ stored;
        key = stored;
    }
}

int saveBuffer() {
    unsigned char bytes[HISCORE_BYTES];
    memcpy(bytes, tableBytes(), HISCORE_BYTES);
    codebuf(bytes, HISCORE_BYTES, HISCORE_SEED);
    return writeFileSafely(filename(nullptr, "hiscores", "dat"), bytes, HISCORE_BYTES);
}

static void setName(Hiscore* entry, const char* name) {
    memset(entry->name, 0, sizeof entry->name);
    memcpy(entry->name, name, strnlen(name, HISCORE_NAME));
    entry->end = 0;
}

// One load never hands out the same default name twice.
static void drawDefaultName(Hiscore* entry, bool* used) {
    int r = rand() % DEFAULT_NAMES;
    while (used[r]) r = (r + 1) % DEFAULT_NAMES;
    used[r] = true;
    setName(entry, score_names[r]);
}

static bool plausible(const Hiscore& entry) {
    return entry.end == 0 && entry.score >= 0 && entry.score <= HISCORE_MAX_SCORE && entry.origin <= ORIGIN_TAMPER;
}

static void makeTamperTable() {
    for (Hiscore& entry : hiscores) {
        setName(&entry, "CHEATER");
        entry.origin = ORIGIN_TAMPER;
        entry.score = HISCORE_MAX_SCORE;
    }
}

static void makeDefaultTable(unsigned ticks, bool* used) {
    srand(ticks);
    for (Hiscore& entry : hiscores) {
        drawDefaultName(&entry, used);
        entry.origin = ORIGIN_DEFAULT;
        entry.score += rand() % 100;
    }
}

void loadHiscores(unsigned ticks) {
    bool used[DEFAULT_NAMES] = {};
    FILE* file = fopen(filename(nullptr, "hiscores", "dat"), "rb");
    size_t got = file ? fread(tableBytes(), 1, HISCORE_BYTES, file) : 0;
    if (file) fclose(file);
    // A short file counts as none: unscrambling the built-in bytes behind
    // its end would make up scores that can pass the checks.
    if (got != HISCORE_BYTES) {
        hiscores = builtInTable();
        makeDefaultTable(ticks, used);
        saveBuffer();
        return;
    }
    decodebuf(tableBytes(), HISCORE_BYTES, HISCORE_SEED);
    for (Hiscore& entry : hiscores) {
        if (!plausible(entry)) {
            makeTamperTable();
            saveBuffer();
            return;
        }
        if (entry.name[0] == 0 || entry.origin == ORIGIN_DEFAULT) drawDefaultName(&entry, used);
    }
}

int saveHiscores(int score, const char* name) {
    int at = HISCORE_COUNT - 1;
    while (at > 0 && hiscores[at - 1].score < score) {
        hiscores[at] = hiscores[at - 1];
        at--;
    }
    setName(&hiscores[at], name);
    hiscores[at].origin = ORIGIN_PLAYER;
    hiscores[at].score = score;
    saveBuffer();
    return at;
}
