// The savegame: what reads back, and every damaged file reading as no save.
#include "save/savegame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "res/safefile.h"
#include "tmpdir.h"
#include "unit/save/files.h"

namespace {

// The four bytes of a file holding wrapper r and t = r ^ (value * 257), masked.
Bytes fileFor(unsigned r, unsigned value) {
    // Times 257 puts a value below 256 into both bytes of a 16-bit word: 5 becomes 0x0505, so r =
    // 0x1234 gives t = 0x1731. r ^ t gives the doubled value back, and its two halves must agree.
    unsigned t = r ^ (value * 257);
    // The two words are interleaved, so that example is 0x12, 0x31, 0x34, 0x17 before masking, the
    // same bytes as the unmasked case below.
    Bytes b = {(unsigned char)(r >> 8), (unsigned char)t, (unsigned char)r, (unsigned char)(t >> 8)};
    for (int i = 0; i < 4; i++) b[i] ^= (unsigned char)(SAVEGAME_MASK >> (8 * i));
    return b;
}

TEST(Savegame, CompletedLevelsReadBack) {
    TempDir dir;
    for (int level = 2; level <= 11; level++) {
        EXPECT_EQ(saveGame(level), level - 1);
        EXPECT_EQ(readBytes("savegame.dat").size(), 4u);
        EXPECT_EQ(loadGame(), level - 1) << "saved on reaching level " << level;
    }
    // Overwrites the 10 left by the loop, so the 0 read back shows that the earlier progress is
    // gone.
    EXPECT_EQ(saveGame(1), 0);   // nothing completed yet
    EXPECT_EQ(loadGame(), 0);
    EXPECT_TRUE(otherFiles({"savegame.dat"}).empty());
}

TEST(Savegame, EachSaveIsWrappedAnew) {
    TempDir dir;
    srand(7);
    saveGame(4);
    Bytes first = readBytes("savegame.dat");
    saveGame(4);
    EXPECT_NE(readBytes("savegame.dat"), first);
    EXPECT_EQ(loadGame(), 3);
    // Puts the older wrapping back: it still reads as 3, so loading goes by the file's bytes and
    // not by the latest save's wrapper.
    writeBytes("savegame.dat", first);
    EXPECT_EQ(loadGame(), 3);
}

TEST(Savegame, AnySingleBitFlipReadsAsNoSave) {
    TempDir dir;
    saveGame(6);
    const Bytes good = readBytes("savegame.dat");
    // The mask is an xor, so a flipped bit stays flipped after unmasking and changes one byte of r
    // ^ t; the halves then differ and the file is refused.
    for (int bit = 0; bit < 32; bit++) {
        Bytes b = good;
        b[bit / 8] ^= (unsigned char)(1 << (bit % 8));
        writeBytes("savegame.dat", b);
        EXPECT_EQ(loadGame(), 0) << "bit " << bit;
    }
}

TEST(Savegame, DamagedFilesReadAsNoSave) {
    TempDir dir;
    EXPECT_EQ(loadGame(), 0);   // missing
    struct Case {
        const char* what;
        Bytes bytes;
        int expected;
    };
    const Bytes good = fileFor(0x1234, 5);
    Bytes longer = good;
    longer.push_back(0x99);
    // A wrapper of 0x0000 or 0xffff is refused even though the value 5 is in range and its halves
    // agree.
    const Case cases[] = {
        {"a good file", good, 5},
        {"bytes after the four are ignored", longer, 5},
        {"three bytes", Bytes(good.begin(), good.begin() + 3), 0},
        {"empty", {}, 0},
        {"wrapper all zeros", fileFor(0x0000, 5), 0},
        {"wrapper all ones", fileFor(0xffff, 5), 0},
        {"level 0", fileFor(0x1234, 0), 0},
        {"level 11", fileFor(0x1234, 11), 0},
        {"level 10, which the game never writes", fileFor(0x1234, 10), 10},
        {"unmasked", {0x12, 0x31, 0x34, 0x17}, 0},
    };
    for (const Case& c : cases) {
        writeBytes("savegame.dat", c.bytes);
        EXPECT_EQ(loadGame(), c.expected) << c.what;
    }
}

TEST(Savegame, AFifoReadsAsNoSaveWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(mkfifo("savegame.dat", 0600), 0);   // opening it would wait for a writer
    EXPECT_EQ(loadGame(), 0);
}

// A save that does not reach the disk reports what is still there, so
// CONTINUE never offers a level a later start would not find.
TEST(Savegame, AFailedWriteReportsWhatIsOnDisk) {
    TempDir dir;
    // A directory under the save's name makes the final rename fail and holds no save to read, so
    // the result is 0 and not 3.
    std::filesystem::create_directory("savegame.dat");
    EXPECT_EQ(saveGame(4), 0);
    EXPECT_EQ(loadGame(), 0);
    EXPECT_TRUE(otherFiles({"savegame.dat"}).empty());
    std::filesystem::remove("savegame.dat");

    ASSERT_EQ(saveGame(4), 3);
    saveWrite = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_EQ(saveGame(8), 3) << "the full disk kept the old save";
    // The hook is shared by the whole process: left in place, it would fail the next save here and
    // those of later tests.
    saveWrite = write;
    EXPECT_EQ(loadGame(), 3);
    EXPECT_EQ(saveGame(8), 7) << "the next write that works saves";
    EXPECT_EQ(loadGame(), 7);
}

}  // namespace
