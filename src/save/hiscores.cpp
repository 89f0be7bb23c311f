// The hiscore table and its file. Default entries are refreshed with new
// names at every load; anything implausible in the file replaces the whole
// table, so an edited file never shows.
#include "save/hiscores.h"

#include <bit>
#include <cerrno>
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

int hiscoresLocked = 0;

int saveBuffer() {
    if (hiscoresLocked) return -1;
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

enum FileState { FILE_MISSING, FILE_UNREADABLE, FILE_READ };

// Reads up to HISCORE_BYTES bytes over the table; got receives how many.
static FileState readFile(size_t* got) {
    *got = 0;
    const char* path = filename(nullptr, "hiscores", "dat");
    int kind = pathKind(path);
    if (kind != PATH_REGULAR) return kind == PATH_NONE ? FILE_MISSING : FILE_UNREADABLE;
    FILE* file = fopen(path, "rb");
    if (!file) return errno == ENOENT ? FILE_MISSING : FILE_UNREADABLE;
    *got = fread(tableBytes(), 1, HISCORE_BYTES, file);
    bool failed = ferror(file) != 0;
    fclose(file);
    return failed ? FILE_UNREADABLE : FILE_READ;
}

// The damaged file becomes ./hiscores.dat.bak, whole, before a new table
// replaces it; when it cannot be moved aside it is left as it is.
static void keepDamagedFile() {
    char path[FNAME_BUF_SIZE];
    snprintf(path, sizeof path, "%s", filename(nullptr, "hiscores", "dat"));
    if (rename(path, filename(nullptr, "hiscores", "dat.bak")) != 0) hiscoresLocked = 1;
}

void loadHiscores(unsigned ticks) {
    bool used[DEFAULT_NAMES] = {};
    size_t got = 0;
    FileState state = readFile(&got);
    // The player's table may still be in a file that cannot be read.
    hiscoresLocked = state == FILE_UNREADABLE;
    // A short file counts as none: unscrambling the built-in bytes behind
    // its end would make up scores that can pass the checks.
    if (state != FILE_READ || got < HISCORE_BYTES) {
        if (state == FILE_READ) keepDamagedFile();
        hiscores = builtInTable();
        makeDefaultTable(ticks, used);
        saveBuffer();
        return;
    }
    decodebuf(tableBytes(), HISCORE_BYTES, HISCORE_SEED);
    for (Hiscore& entry : hiscores) {
        if (!plausible(entry)) {
            keepDamagedFile();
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
