// The hiscore table: scrambling, the default table, the checks that give
// the tamper table, default names drawn anew, and inserting entries.
#include "save/hiscores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "res/safefile.h"
#include "tmpdir.h"
#include "unit/save/files.h"

namespace {

// The length is bounded because a name of full length fills the array and leaves no zero inside
// it; a plain strlen would run on into the bytes behind.
std::string nameOf(const Hiscore& e) { return std::string(e.name, strnlen(e.name, HISCORE_NAME)); }

bool isDefaultName(const std::string& name) {
    for (const char* n : score_names)
        if (name == n) return true;
    return false;
}

// The table as the file holds it.
Bytes scrambled(const std::array<Hiscore, HISCORE_COUNT>& table) {
    // The bytes are copied straight out of the structs, so the layout of Hiscore in memory is the
    // layout of the file, with the scores in this machine's byte order.
    Bytes b((const unsigned char*)table.data(), (const unsigned char*)table.data() + HISCORE_BYTES);
    codebuf(b.data(), HISCORE_BYTES, HISCORE_SEED);
    return b;
}

// The file read back and unscrambled.
std::array<Hiscore, HISCORE_COUNT> fileTable() {
    Bytes b = readBytes("hiscores.dat");
    std::array<Hiscore, HISCORE_COUNT> t{};
    EXPECT_EQ(b.size(), (size_t)HISCORE_BYTES);
    // EXPECT_EQ records the failure but carries on, and ASSERT cannot be used in a function that
    // returns a value. Without this return the memcpy below would read past a short buffer.
    if (b.size() != HISCORE_BYTES) return t;
    decodebuf(b.data(), HISCORE_BYTES, HISCORE_SEED);
    memcpy(t.data(), b.data(), HISCORE_BYTES);
    return t;
}

// A plausible table of player entries 5000, 4500, ..., 500.
std::array<Hiscore, HISCORE_COUNT> playerTable() {
    // Zeroing the table first sets the end bytes to 0 and fills the rest of each name, so two
    // tables made here are equal byte for byte and can be compared with memcmp.
    std::array<Hiscore, HISCORE_COUNT> t{};
    for (int i = 0; i < HISCORE_COUNT; i++) {
        snprintf(t[i].name, sizeof t[i].name + 1, "P%d", i);
        t[i].origin = ORIGIN_PLAYER;
        // A different mark in each entry, 0x40 to 0x49, shows whether these bytes move along when
        // entries shift or stay with their slot.
        t[i].unused[0] = (uint8_t)(0x40 + i);
        // Steps of 500 leave room between neighbours, so a test can work out where a score
        // belongs: 4800 goes between 5000 and 4500, at entry 1.
        t[i].score = 5000 - 500 * i;
    }
    return t;
}

// Takes the table as a parameter so that the same check serves the one in memory and the one read
// back from the file.
void expectTamperTable(const std::array<Hiscore, HISCORE_COUNT>& t) {
    for (const Hiscore& e : t) {
        EXPECT_EQ(nameOf(e), "CHEATER");
        EXPECT_EQ(e.end, 0);
        EXPECT_EQ(e.origin, ORIGIN_TAMPER);
        EXPECT_EQ(e.score, HISCORE_MAX_SCORE);
    }
}

TEST(Scrambling, ChainsEachByteOnTheStoredOneBefore) {
    unsigned char b[4] = {0x10, 0x10, 0x00, 0xff};
    // Worked through: 0x10 ^ 0xa5 = 0xb5, then 0x10 ^ 0xb5 = 0xa5, then 0x00 ^ 0xa5 = 0xa5, and
    // last 0xff ^ 0xa5 = 0x5a. Decoding below with 0xa5 instead of 0x1a5 gives the input back, as
    // the low bytes agree.
    codebuf(b, 4, 0x1a5);   // only the low byte of the seed counts
    EXPECT_EQ(b[0], 0x10 ^ 0xa5);
    EXPECT_EQ(b[1], 0x10 ^ b[0]);
    EXPECT_EQ(b[2], b[1]);
    EXPECT_EQ(b[3], 0xff ^ b[2]);
    decodebuf(b, 4, 0xa5);
    EXPECT_EQ(Bytes(b, b + 4), (Bytes{0x10, 0x10, 0x00, 0xff}));

    Bytes any(HISCORE_BYTES);
    for (size_t i = 0; i < any.size(); i++) any[i] = (unsigned char)(i * 37 + 11);
    Bytes copy = any;
    codebuf(copy.data(), (int)copy.size(), HISCORE_SEED);
    EXPECT_NE(copy, any);
    decodebuf(copy.data(), (int)copy.size(), HISCORE_SEED);
    EXPECT_EQ(copy, any);
    // A length of zero or less must leave the buffer alone; the length is a signed int, so a
    // negative one can be passed.
    codebuf(copy.data(), 0, HISCORE_SEED);
    codebuf(copy.data(), -3, HISCORE_SEED);
    EXPECT_EQ(copy, any);
}

TEST(Hiscores, WithoutAFileTenDistinctDefaultsAreMadeAndSaved) {
    TempDir dir;
    loadHiscores(1234);
    std::set<std::string> names;
    for (int i = 0; i < HISCORE_COUNT; i++) {
        const Hiscore& e = hiscores[i];
        EXPECT_TRUE(isDefaultName(nameOf(e))) << nameOf(e);
        names.insert(nameOf(e));
        EXPECT_EQ(e.origin, ORIGIN_DEFAULT);
        // Entry 0 lies in 1000 to 1099, entry 1 in 900 to 999, and so on down to 100 to 199 for
        // entry 9. The ranges do not overlap, so the table is in falling order whatever was drawn.
        EXPECT_GE(e.score, 1000 - 100 * i);
        EXPECT_LE(e.score, 1099 - 100 * i);
        if (i > 0) {
            EXPECT_LT(e.score, hiscores[i - 1].score);
        }
    }
    // The set drops duplicates, so it reaches the full count just when no name was used twice.
    EXPECT_EQ(names.size(), (size_t)HISCORE_COUNT);
    auto saved = fileTable();
    EXPECT_EQ(memcmp(saved.data(), hiscores.data(), HISCORE_BYTES), 0);
    EXPECT_TRUE(otherFiles({"hiscores.dat"}).empty());
}

TEST(Hiscores, PlayerEntriesSurviveALoadAndDefaultsGetNewNames) {
    TempDir dir;
    auto t = playerTable();
    t[2].origin = ORIGIN_DEFAULT;
    strcpy(t[2].name, "OLDNAME");
    // An empty name is replaced by a default one on loading, yet the entry stays a player's: its
    // origin, score and spare byte are checked below to be unchanged.
    t[6].name[0] = 0;   // a player's entry with no name
    writeBytes("hiscores.dat", scrambled(t));
    loadHiscores(1);
    for (int i = 0; i < HISCORE_COUNT; i++) {
        EXPECT_EQ(hiscores[i].score, t[i].score);
        EXPECT_EQ(hiscores[i].origin, t[i].origin);
        EXPECT_EQ(hiscores[i].unused[0], t[i].unused[0]);
        if (i != 2 && i != 6) {
            EXPECT_EQ(nameOf(hiscores[i]), nameOf(t[i]));
        }
    }
    EXPECT_TRUE(isDefaultName(nameOf(hiscores[2])));
    EXPECT_TRUE(isDefaultName(nameOf(hiscores[6])));
    // Names drawn in the same load must differ from each other, whether they replace an old
    // default or an empty name.
    EXPECT_NE(nameOf(hiscores[2]), nameOf(hiscores[6]));
    // The new names therefore live in memory alone; the file still holds OLDNAME and the empty
    // name after the load.
    EXPECT_EQ(readBytes("hiscores.dat"), scrambled(t));   // a good file is not rewritten
}

TEST(Hiscores, ImplausibleEntriesGiveTheTamperTable) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(std::array<Hiscore, HISCORE_COUNT>&);
    };
    // Each case spoils one field of one entry, at a different place in the table: a single bad
    // entry is enough to condemn all ten.
    const Case cases[] = {
        {"origin 3 in entry 5", [](auto& t) { t[5].origin = 3; }},
        {"a negative score", [](auto& t) { t[9].score = -1; }},
        {"a score above the limit", [](auto& t) { t[0].score = HISCORE_MAX_SCORE + 1; }},
        {"no end byte", [](auto& t) { t[3].end = 'X'; }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        auto t = playerTable();
        c.spoil(t);
        writeBytes("hiscores.dat", scrambled(t));
        loadHiscores(1);
        SCOPED_TRACE(c.what);
        expectTamperTable(hiscores);
        expectTamperTable(fileTable());
    }
}

// The score limits are inclusive at both ends. The tamper origin counts as plausible too, so a
// tamper table that was saved can be loaded again like any other table.
TEST(Hiscores, LimitsThemselvesArePlausible) {
    TempDir dir;
    auto t = playerTable();
    t[0].score = HISCORE_MAX_SCORE;
    t[9].score = 0;
    t[4].origin = ORIGIN_TAMPER;
    writeBytes("hiscores.dat", scrambled(t));
    loadHiscores(1);
    EXPECT_EQ(hiscores[0].score, HISCORE_MAX_SCORE);
    EXPECT_EQ(nameOf(hiscores[0]), "P0");
    EXPECT_EQ(nameOf(hiscores[4]), "P4");
}

TEST(Hiscores, ShortFilesGiveTheDefaultTableAndAreKeptAsBak) {
    // The files are cut from a good table, so their length is what gets them refused. The last
    // size is the nearest miss, one byte short.
    const size_t sizes[] = {0, 1, 100, HISCORE_BYTES - 1};
    for (size_t size : sizes) {
        TempDir dir;
        Bytes b = scrambled(playerTable());
        b.resize(size);
        writeBytes("hiscores.dat", b);
        loadHiscores(5);
        SCOPED_TRACE(size);
        for (int i = 0; i < HISCORE_COUNT; i++) {
            EXPECT_EQ(hiscores[i].origin, ORIGIN_DEFAULT);
            EXPECT_TRUE(isDefaultName(nameOf(hiscores[i])));
            // Integer division takes off the drawn part: 1000 to 1099 gives 10 for entry 0, and
            // 100 to 199 gives 1 for entry 9.
            EXPECT_EQ(hiscores[i].score / 100, 10 - i);
        }
        EXPECT_EQ(readBytes("hiscores.dat").size(), (size_t)HISCORE_BYTES);
        EXPECT_EQ(readBytes("hiscores.dat.bak"), b);
        EXPECT_TRUE(otherFiles({"hiscores.dat", "hiscores.dat.bak"}).empty());
    }
}

TEST(Hiscores, DamagedFileIsKeptAsBakBeforeTheTamperTable) {
    TempDir dir;
    auto t = playerTable();
    t[5].origin = 3;
    Bytes damaged = scrambled(t);
    damaged.resize(HISCORE_BYTES + 30, 0x55);   // bytes past the table are kept as well
    writeBytes("hiscores.dat", damaged);
    loadHiscores(1);
    expectTamperTable(fileTable());
    EXPECT_EQ(readBytes("hiscores.dat.bak"), damaged);
}

// Each damaged file is kept: the newest as .bak, the ones before it moving
// on to .bak.1 and .bak.2, and only the oldest beyond those dropped.
TEST(Hiscores, EarlierDamagedFilesMoveOnToNumberedBaks) {
    TempDir dir;
    for (unsigned char n = 1; n <= 4; n++) {
        // File n is n bytes of value n, so each backup can be told apart. The write also replaces
        // the default table that the load before left there. After four rounds .bak holds 4,
        // .bak.1 holds 3, .bak.2 holds 2, and 1 is gone.
        writeBytes("hiscores.dat", Bytes(n, n));   // short: damaged
        loadHiscores(5);
    }
    EXPECT_EQ(readBytes("hiscores.dat.bak"), Bytes(4, 4));
    EXPECT_EQ(readBytes("hiscores.dat.bak.1"), Bytes(3, 3));
    EXPECT_EQ(readBytes("hiscores.dat.bak.2"), Bytes(2, 2));
    EXPECT_TRUE(otherFiles({"hiscores.dat", "hiscores.dat.bak", "hiscores.dat.bak.1", "hiscores.dat.bak.2"}).empty());
}

TEST(Hiscores, DamagedFileThatCannotBeKeptIsLeftAsItIs) {
    TempDir dir;
    // A file cannot be renamed over a directory, and these are not even empty, so all three backup
    // names are blocked.
    for (const char* bak : {"hiscores.dat.bak/full", "hiscores.dat.bak.1/full", "hiscores.dat.bak.2/full"})
        std::filesystem::create_directories(bak);   // no rename can replace them
    const Bytes shortFile(100, 0x42);
    writeBytes("hiscores.dat", shortFile);
    loadHiscores(5);
    EXPECT_EQ(hiscores[0].origin, ORIGIN_DEFAULT);
    // This score would take the top entry, so a save has every reason to write. The file must
    // still keep its bytes, as no copy of them exists elsewhere: the refusal has to last from the
    // load to later saves.
    saveHiscores(hiscores[0].score + 1, "LATER");
    EXPECT_EQ(readBytes("hiscores.dat"), shortFile);
}

// Each leaves ./hiscores.dat in place but unreadable; false when this
// machine cannot make that kind (the permission case as root).
struct Unreadable {
    const char* what;
    bool (*make)();
};

const Unreadable unreadableFiles[] = {
    {"a directory", [] { return std::filesystem::create_directory("hiscores.dat"); }},
    {"a FIFO, whose open would wait for a writer", [] { return mkfifo("hiscores.dat", 0600) == 0; }},
    {"a link to itself",
     [] {
         // Following this link never reaches a file, so opening it fails although the name exists
         // in the directory.
         std::filesystem::create_symlink("hiscores.dat", "hiscores.dat");
         return true;
     }},
    {"no read permission",
     [] {
         writeBytes("hiscores.dat", scrambled(playerTable()));
         std::filesystem::permissions("hiscores.dat", std::filesystem::perms::none);
         return geteuid() != 0;   // root reads it anyway
     }},
};

// Looks at the name itself and does not follow links; following the link to itself would end in an
// error instead of a type.
std::filesystem::file_status statusOf(const char* path) { return std::filesystem::symlink_status(path); }

TEST(Hiscores, UnreadableFileIsNeverOverwritten) {
    for (const Unreadable& u : unreadableFiles) {
        TempDir dir;
        SCOPED_TRACE(u.what);
        if (!u.make()) continue;
        // Were the name replaced by a newly saved table, a directory, FIFO or link would turn into
        // a regular file. For the file without read permission the type tells nothing, so its
        // contents are compared further down.
        auto before = statusOf("hiscores.dat").type();
        loadHiscores(5);
        for (int i = 0; i < HISCORE_COUNT; i++) {
            EXPECT_EQ(hiscores[i].origin, ORIGIN_DEFAULT);
            EXPECT_TRUE(isDefaultName(nameOf(hiscores[i])));
        }
        // The entry is still accepted at place 0 of the table in memory; it is the file that is
        // left out.
        EXPECT_EQ(saveHiscores(hiscores[0].score + 1, "LATER"), 0);   // a game played afterwards
        EXPECT_EQ(nameOf(hiscores[0]), "LATER");
        EXPECT_EQ(statusOf("hiscores.dat").type(), before);
        if (before == std::filesystem::file_type::regular) {
            // Read permission has to come back first, or the test could not read the file either.
            std::filesystem::permissions("hiscores.dat", std::filesystem::perms::owner_read);
            EXPECT_EQ(readBytes("hiscores.dat"), scrambled(playerTable()));
        }
        // No .bak may appear here: a file that could not be read is not moved aside as a damaged
        // one is.
        EXPECT_TRUE(otherFiles({"hiscores.dat"}).empty());
    }
}

// Each test starts with the player table in memory and no file on disk, and keeps an untouched
// copy in before to compare with. Tests that need the file write it themselves.
struct Insert : ::testing::Test {
    TempDir dir;
    std::array<Hiscore, HISCORE_COUNT> before = playerTable();
    void SetUp() override {
        hiscores = before;
        // This is a global and would otherwise carry its value over from tests run earlier in the
        // same process.
        hiscoresLocked = 0;
    }
    // Tests swap this function pointer to make writes fail or wait; left in place, the replacement
    // would act on the saves of later tests.
    void TearDown() override { saveWrite = write; }
};

// A full disk: the entry stays in the table and the game knows it is not
// on disk; the next write that works brings it there with the newer one.
TEST_F(Insert, AFailedWriteKeepsTheEntryForTheNextWrite) {
    writeBytes("hiscores.dat", scrambled(before));
    loadHiscores(1);
    saveWrite = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    // The return value is the place in the table, 4800 falling between 5000 and 4500, and does not
    // tell that the write failed; hiscoresUnsaved does.
    EXPECT_EQ(saveHiscores(4800, "FULL"), 1);
    EXPECT_EQ(hiscoresUnsaved, 1);
    EXPECT_EQ(nameOf(hiscores[1]), "FULL");
    EXPECT_EQ(readBytes("hiscores.dat"), scrambled(before));
    saveWrite = write;
    // The table now starts 5000, 4800, 4500, 4000, so 4200 goes to entry 3. Without the unsaved
    // entry it would have been 2.
    EXPECT_EQ(saveHiscores(4200, "NEXT"), 3);
    EXPECT_EQ(hiscoresUnsaved, 0);
    // Reading the file again proves that both entries reached the disk and are not just left in
    // memory.
    loadHiscores(1);
    EXPECT_EQ(nameOf(hiscores[1]), "FULL");
    EXPECT_EQ(nameOf(hiscores[3]), "NEXT");
}

// A second game has saved since this one read the table: its entry stays,
// and this game's entry goes in where it belongs, or nowhere.
TEST_F(Insert, GoesIntoTheTableAnotherGameWrote) {
    writeBytes("hiscores.dat", scrambled(before));
    loadHiscores(1);
    auto other = before;
    // Shifts from the bottom up, so that no entry is overwritten before it has been copied; P9
    // drops out. The scores then run 5000, 4500, 4100, 4000, and 4600 goes in at 1, pushing OTHER
    // from 2 to 3.
    for (int i = 9; i > 2; i--) other[i] = other[i - 1];
    snprintf(other[2].name, sizeof other[2].name + 1, "OTHER");
    other[2].score = 4100;
    writeBytes("hiscores.dat", scrambled(other));
    EXPECT_EQ(saveHiscores(4600, "MINE"), 1);
    EXPECT_EQ(nameOf(hiscores[3]), "OTHER");
    EXPECT_EQ(memcmp(fileTable().data(), hiscores.data(), HISCORE_BYTES), 0);
    // 4700 would still fit the table in memory, but each entry on disk is now higher. The result
    // -1 and the 9000 in entry 9 show that the disk's table was taken over.
    for (int i = 0; i < HISCORE_COUNT; i++) other[i].score = 9000;
    writeBytes("hiscores.dat", scrambled(other));
    EXPECT_EQ(saveHiscores(4700, "LOW"), -1) << "no longer above entry 9";
    EXPECT_EQ(hiscores[9].score, 9000);
}

// Two games saving at the same moment, each from the table it read at its
// start: the first is held in the middle of its write while the second
// saves. Both scores must be on disk afterwards.
TEST_F(Insert, TwoGamesSavingAtOnceKeepBothScores) {
    writeBytes("hiscores.dat", scrambled(before));
    int inWrite[2];
    ASSERT_EQ(pipe(inWrite), 0);
    // Static, because a lambda that becomes a plain function pointer cannot capture a local
    // variable.
    static int signalFd;
    signalFd = inWrite[1];
    pid_t first = fork();
    if (first == 0) {
        loadHiscores(1);
        saveWrite = [](int fd, const void* b, size_t n) -> ssize_t {
            (void)!::write(signalFd, "w", 1);
            usleep(300 * 1000);   // the second game saves now
            // Puts the real function back, so that just the first write of this save is held up.
            saveWrite = write;
            return write(fd, b, n);
        };
        // The child leaves with _exit, which skips destructors and the test framework's own
        // ending, and reports its result as the exit status.
        _exit(saveHiscores(5200, "FIRST") == 0 ? 0 : 1);
    }
    pid_t second = fork();
    if (second == 0) {
        // The table is read before waiting for the pipe, so this game is meant to start from one
        // without FIRST in it. The byte from the pipe then says that the first game is inside its
        // write.
        loadHiscores(1);
        char c;
        if (read(inWrite[0], &c, 1) != 1) _exit(2);
        _exit(saveHiscores(6000, "SECOND") == 0 ? 0 : 1);
    }
    int status1 = -1, status2 = -1;
    waitpid(first, &status1, 0);
    waitpid(second, &status2, 0);
    EXPECT_TRUE(WIFEXITED(status1) && WEXITSTATUS(status1) == 0) << status1;
    EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) == 0) << status2;
    for (int fd : inWrite) close(fd);
    // The children changed their own copies of the table; the parent has to read the file to see
    // their work. Both exit codes could be 0 with FIRST lost, so the entries themselves decide.
    loadHiscores(1);
    EXPECT_EQ(nameOf(hiscores[0]), "SECOND");
    EXPECT_EQ(hiscores[0].score, 6000);
    EXPECT_EQ(nameOf(hiscores[1]), "FIRST");
    EXPECT_EQ(hiscores[1].score, 5200);
    EXPECT_EQ(nameOf(hiscores[2]), "P0");
}

TEST_F(Insert, BelowEqualScoresAndAboveLowerOnes) {
    // The score 3500 equals that of entry 3, and the earlier holder keeps the better place, so the
    // new one lands at 4. P4 to P8 move down by one and P9 drops out.
    int at = saveHiscores(before[3].score, "NEWBIE");
    EXPECT_EQ(at, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(nameOf(hiscores[i]), nameOf(before[i]));
    EXPECT_EQ(nameOf(hiscores[4]), "NEWBIE");
    EXPECT_EQ(hiscores[4].origin, ORIGIN_PLAYER);
    EXPECT_EQ(hiscores[4].score, before[3].score);
    // Slot 4 keeps 0x44 for the new entry, while P4 takes its own 0x44 along to slot 5, so the two
    // now hold the same mark.
    EXPECT_EQ(hiscores[4].unused[0], before[4].unused[0]);   // the slot's own bytes stay
    for (int i = 5; i < HISCORE_COUNT; i++) {
        EXPECT_EQ(nameOf(hiscores[i]), nameOf(before[i - 1]));
        EXPECT_EQ(hiscores[i].unused[0], before[i - 1].unused[0]);
    }
    EXPECT_EQ(memcmp(fileTable().data(), hiscores.data(), HISCORE_BYTES), 0);
}

TEST_F(Insert, AtTheTopAndAtTheBottom) {
    EXPECT_EQ(saveHiscores(before[0].score + 1, "TOP"), 0);
    EXPECT_EQ(nameOf(hiscores[1]), "P0");
    EXPECT_EQ(nameOf(hiscores[9]), "P8");
    hiscores = before;
    std::filesystem::remove("hiscores.dat");   // or the table on disk, with TOP, is read again
    EXPECT_EQ(saveHiscores(before[8].score, "LAST"), 9);   // equal to entry 8: replaces entry 9
    EXPECT_EQ(nameOf(hiscores[8]), "P8");
    EXPECT_EQ(nameOf(hiscores[9]), "LAST");
}

TEST_F(Insert, EightCharacterNamesAreEndedAndReloaded) {
    hiscores[5].name[0] = 'Q';
    memset(hiscores[5].name, 'Z', HISCORE_NAME);   // an old long name must not show through
    int at = saveHiscores(2300, "ABCDEFGH");
    ASSERT_EQ(at, 6);
    // Compared as eight bytes, since the name has no zero of its own; the end byte checked next is
    // what stops a reader.
    EXPECT_EQ(memcmp(hiscores[at].name, "ABCDEFGH", 8), 0);
    EXPECT_EQ(hiscores[at].end, 0);
    EXPECT_EQ(saveHiscores(2250, "AB"), 7);
    EXPECT_EQ(std::string(hiscores[7].name), "AB");
    loadHiscores(1);
    // Building the string from the bare pointer relies on that end byte having been saved and
    // loaded as 0.
    EXPECT_EQ(std::string(hiscores[6].name), "ABCDEFGH");
    EXPECT_EQ(hiscores[6].score, 2300);
}

}  // namespace
