// Whole-file writes: the new bytes replace the old file, a failed write
// leaves the old file and no temporary behind, the data and then the
// directory entry reach the disk, and two writers at once never mix.
#include "res/safefile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tmpdir.h"
#include "unit/save/files.h"

namespace {

// Puts the real system calls back after each test.
struct SafeFile : ::testing::Test {
    TempDir dir;
    void TearDown() override {
        saveCreate = realCreate;
        saveWrite = realWrite;
        saveSync = realSync;
    }
    static inline int (*realCreate)(const char*) = saveCreate;
    static inline ssize_t (*realWrite)(int, const void*, size_t) = saveWrite;
    static inline int (*realSync)(int) = saveSync;
};

TEST_F(SafeFile, ReplacesTheOldFileWhole) {
    writeBytes("f.dat", Bytes(500, 7));
    const unsigned char fresh[3] = {1, 2, 3};
    EXPECT_EQ(writeFileSafely("./f.dat", fresh, 3), 0);
    EXPECT_EQ(readBytes("f.dat"), (Bytes{1, 2, 3}));
    EXPECT_TRUE(otherFiles({"f.dat"}).empty());
}

TEST_F(SafeFile, FailedWritesLeaveNothingBehind) {
    const unsigned char b[1] = {9};
    EXPECT_EQ(writeFileSafely("./missing/f.dat", b, 1), -1);   // no directory for the temporary
    std::filesystem::create_directory("busy.dat");              // a rename cannot replace it
    EXPECT_EQ(writeFileSafely("./busy.dat", b, 1), -1);
    EXPECT_TRUE(std::filesystem::is_directory("busy.dat"));
    EXPECT_EQ(writeFileSafely("", b, 1), -1);                   // what filename gives for a path too long
    EXPECT_TRUE(otherFiles({"busy.dat"}).empty());
}

TEST_F(SafeFile, AFullDiskOrAFailingSyncKeepsTheOldFile) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"no file can be made",
         [] {
             saveCreate = [](const char*) {
                 errno = EACCES;
                 return -1;
             };
         }},
        {"the disk is full",
         [] {
             saveWrite = [](int, const void*, size_t) -> ssize_t {
                 errno = ENOSPC;
                 return -1;
             };
         }},
        {"the disk takes part of it, then is full",
         [] {
             saveWrite = [](int fd, const void* b, size_t n) -> ssize_t {
                 static int calls = 0;
                 if (calls++ % 2 == 0) return realWrite(fd, b, n > 2 ? 2 : n);
                 errno = ENOSPC;
                 return -1;
             };
         }},
        // A write that takes nothing would be tried for ever; the second
        // try fails the test and ends the write, so nothing can hang.
        {"the disk takes nothing",
         [] {
             saveWrite = [](int, const void*, size_t) -> ssize_t {
                 static int calls = 0;
                 if (calls++ == 0) return 0;
                 ADD_FAILURE() << "a write that took nothing was tried again";
                 calls = 0;
                 errno = EIO;
                 return -1;
             };
         }},
        {"the sync fails",
         [] {
             saveSync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("f.dat", Bytes(40, 7));
        c.spoil();
        const Bytes fresh(100, 1);
        EXPECT_EQ(writeFileSafely("./f.dat", fresh.data(), (long)fresh.size()), -1);
        TearDown();
        EXPECT_EQ(readBytes("f.dat"), Bytes(40, 7));
        EXPECT_TRUE(otherFiles({"f.dat"}).empty());
    }
}

// What each sync saw: a directory or a file, and whether the new bytes
// already stood under the file's own name.
struct Sync {
    bool directory;
    bool renamed;
};
std::vector<Sync> syncs;

TEST_F(SafeFile, SyncsTheDataThenTheDirectoryAfterTheRename) {
    writeBytes("f.dat", Bytes(40, 7));
    syncs.clear();
    saveSync = [](int fd) {
        struct stat st;
        fstat(fd, &st);
        syncs.push_back({S_ISDIR(st.st_mode), readBytes("f.dat") == Bytes(3, 5)});
        return realSync(fd);
    };
    const Bytes fresh(3, 5);
    ASSERT_EQ(writeFileSafely("./f.dat", fresh.data(), 3), 0);
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_FALSE(syncs[0].directory);
    EXPECT_FALSE(syncs[0].renamed) << "the data is on disk before it replaces the old file";
    EXPECT_TRUE(syncs[1].directory);
    EXPECT_TRUE(syncs[1].renamed) << "the directory is synced once it names the new file";
}

std::vector<std::string> created;

TEST_F(SafeFile, EachWriteHasATemporaryOfItsOwnBesideTheFile) {
    created.clear();
    saveCreate = [](const char* path) {
        created.push_back(path);
        return realCreate(path);
    };
    const unsigned char b[1] = {1};
    ASSERT_EQ(writeFileSafely("./f.dat", b, 1), 0);
    ASSERT_EQ(writeFileSafely("./f.dat", b, 1), 0);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_NE(created[0], created[1]);
    for (const std::string& t : created) {
        EXPECT_EQ(t.rfind("./f.dat.", 0), 0u) << t;
        EXPECT_EQ(t.find('/', 2), std::string::npos) << t;
    }
}

// A second game saving while the first is halfway through its write: each
// save stays whole, and the one that finishes last is the file.
TEST_F(SafeFile, TwoWritersAtOnceNeverMix) {
    saveWrite = [](int fd, const void* b, size_t n) -> ssize_t {
        saveWrite = realWrite;
        const Bytes other(10, 2);
        EXPECT_EQ(writeFileSafely("./f.dat", other.data(), (long)other.size()), 0);
        EXPECT_EQ(readBytes("f.dat"), other);
        return realWrite(fd, b, n);
    };
    const Bytes first(300, 1);
    EXPECT_EQ(writeFileSafely("./f.dat", first.data(), (long)first.size()), 0);
    EXPECT_EQ(readBytes("f.dat"), first);
    EXPECT_TRUE(otherFiles({"f.dat"}).empty());
}

// Temporaries of writes cut short: only those of the write's own name
// pattern, older than the start given and whose process is gone, are
// removed; a file that merely looks like one, or is newer, stays.
TEST_F(SafeFile, StaleTemporariesOfGoneGamesAreRemoved) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string g = std::to_string(gone), alive = std::to_string(getppid());
    const std::vector<std::string> stale = {"hiscores.dat." + g + "-0.tmp", "glimb3.cfg." + g + "-17.tmp"};
    const std::vector<std::string> kept = {
        "hiscores.dat." + alive + "-3.tmp",   // its game still runs
        "hiscores.dat.x" + g + "-0.tmp",     "hiscores.dat." + g + "-.tmp", "hiscores.dat." + g + "-0.tmpx",
        "." + g + "-0.tmp",                  "hiscores.dat",                "notes.tmp",
    };
    for (const auto& n : stale) writeBytes(n, Bytes(3, 1));
    for (const auto& n : kept) writeBytes(n, Bytes(3, 1));
    std::filesystem::create_directory("d." + g + "-1.tmp");
    timespec start;
    clock_gettime(CLOCK_REALTIME, &start);
    start.tv_sec += 10;   // every file above is older than this start
    const std::string fresh = "savegame.dat." + g + "-2.tmp";
    writeBytes(fresh, Bytes(3, 1));
    struct timespec times[2] = {{start.tv_sec + 5, 0}, {start.tv_sec + 5, 0}};
    utimensat(AT_FDCWD, fresh.c_str(), times, 0);   // changed after the start
    EXPECT_EQ(removeStaleTemporaries(".", start), 2);
    for (const auto& n : stale) EXPECT_FALSE(std::filesystem::exists(n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(std::filesystem::exists(n)) << n;
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::is_directory("d." + g + "-1.tmp"));
}

}  // namespace
