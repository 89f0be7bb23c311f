// The hiscore table and its file. Default entries are refreshed with new
// names at every load; anything implausible in the file replaces the whole
// table, so an edited file never shows. A new entry goes into the table on
// disk, read again under a lock on ./hiscores.dat.lock, so a second game
// saving at the same time keeps its entry as well.
#include "save/hiscores.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
int hiscoresUnsaved = 0;

using Table = std::array<Hiscore, HISCORE_COUNT>;

// The table as this game last read or wrote the file, to tell whether
// another game has written it since.
static Table diskTable;
static bool diskTableKnown = false;

// Player entries of this game that no write has brought to disk yet.
static Table pending;
static int pendingCount = 0;

int saveBuffer() {
    unsigned char bytes[HISCORE_BYTES];
    memcpy(bytes, tableBytes(), HISCORE_BYTES);
    codebuf(bytes, HISCORE_BYTES, HISCORE_SEED);
    if (hiscoresLocked || writeFileSafely(filename(nullptr, "hiscores", "dat"), bytes, HISCORE_BYTES) != 0) {
        hiscoresUnsaved = pendingCount > 0;
        return -1;
    }
    diskTable = hiscores;
    diskTableKnown = true;
    pendingCount = 0;
    hiscoresUnsaved = 0;
    return 0;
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

// Reads up to HISCORE_BYTES bytes of the file into table; got receives how many.
static FileState readFile(Table* table, size_t* got) {
    *got = 0;
    const char* path = filename(nullptr, "hiscores", "dat");
    int kind = pathKind(path);
    if (kind != PATH_REGULAR) return kind == PATH_NONE ? FILE_MISSING : FILE_UNREADABLE;
    FILE* file = fopen(path, "rb");
    if (!file) return errno == ENOENT ? FILE_MISSING : FILE_UNREADABLE;
    *got = fread(table->data(), 1, HISCORE_BYTES, file);
    bool failed = ferror(file) != 0;
    fclose(file);
    return failed ? FILE_UNREADABLE : FILE_READ;
}

static bool plausibleTable(const Table& table) {
    for (const Hiscore& entry : table)
        if (!plausible(entry)) return false;
    return true;
}

// The damaged file becomes ./hiscores.dat.bak, whole, the earlier damaged
// ones moving on, before a new table replaces it; when it cannot be moved
// aside it is left as it is.
static void keepDamagedFile() {
    if (keepAside(filename(nullptr, "hiscores", "dat")) != 0) hiscoresLocked = 1;
}

void loadHiscores(unsigned ticks) {
    bool used[DEFAULT_NAMES] = {};
    size_t got = 0;
    diskTableKnown = false;
    pendingCount = 0;
    hiscoresUnsaved = 0;
    FileState state = readFile(&hiscores, &got);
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
    if (!plausibleTable(hiscores)) {
        keepDamagedFile();
        makeTamperTable();
        saveBuffer();
        return;
    }
    diskTable = hiscores;
    diskTableKnown = true;
    for (Hiscore& entry : hiscores)
        if (entry.name[0] == 0 || entry.origin == ORIGIN_DEFAULT) drawDefaultName(&entry, used);
}

// Puts entry below the equal and higher scores of the table; its index, or
// -1 when it is not above entry 9.
static int insert(const Hiscore& entry) {
    if (entry.score <= hiscores[HISCORE_COUNT - 1].score) return -1;
    int at = HISCORE_COUNT - 1;
    while (at > 0 && hiscores[at - 1].score < entry.score) {
        hiscores[at] = hiscores[at - 1];
        at--;
    }
    // The slot's unused bytes stay where they are.
    memcpy(hiscores[at].name, entry.name, sizeof entry.name);
    hiscores[at].end = 0;
    hiscores[at].origin = entry.origin;
    hiscores[at].score = entry.score;
    return at;
}

// The table another game has written since this one last read or wrote the
// file, or null when there is none (the file is unchanged, missing or bad).
static const Table* tableOfAnotherGame() {
    static Table onDisk;
    size_t got = 0;
    if (readFile(&onDisk, &got) != FILE_READ || got < HISCORE_BYTES) return nullptr;
    decodebuf(reinterpret_cast<unsigned char*>(onDisk.data()), HISCORE_BYTES, HISCORE_SEED);
    if (!plausibleTable(onDisk)) return nullptr;
    if (diskTableKnown && memcmp(onDisk.data(), diskTable.data(), HISCORE_BYTES) == 0) return nullptr;
    return &onDisk;
}

// A lock on ./hiscores.dat.lock held until unlockTable: the descriptor, or
// -1 when none can be had (the write then goes ahead without it).
static int lockTable() {
    int fd = open(filename(nullptr, "hiscores", "dat.lock"), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(fd);
            return -1;
        }
    }
    return fd;
}

static void unlockTable(int fd) {
    if (fd >= 0) close(fd);   // closing lets go of the lock
}

int saveHiscores(int score, const char* name) {
    Hiscore entry{};
    setName(&entry, name);
    entry.origin = ORIGIN_PLAYER;
    entry.score = score;
    if (pendingCount == HISCORE_COUNT) {   // ten unsaved entries: the oldest goes
        memmove(&pending[0], &pending[1], sizeof pending[0] * (HISCORE_COUNT - 1));
        pendingCount--;
    }
    int lock = hiscoresLocked ? -1 : lockTable();
    if (const Table* other = hiscoresLocked ? nullptr : tableOfAnotherGame()) {
        hiscores = *other;
        for (int i = 0; i < pendingCount; i++) insert(pending[i]);
    }
    pending[pendingCount++] = entry;
    int at = insert(entry);
    saveBuffer();
    unlockTable(lock);
    return at;
}
