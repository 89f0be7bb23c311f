// Whole-file writes: the new bytes replace the old file, and a failed
// write leaves the old file and no temporary behind.
#include "res/safefile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tmpdir.h"
#include "unit/save/files.h"

namespace {

TEST(SafeFile, ReplacesTheOldFileWhole) {
    TempDir dir;
    writeBytes("f.dat", Bytes(500, 7));
    const unsigned char fresh[3] = {1, 2, 3};
    EXPECT_EQ(writeFileSafely("./f.dat", fresh, 3), 0);
    EXPECT_EQ(readBytes("f.dat"), (Bytes{1, 2, 3}));
    EXPECT_TRUE(otherFiles({"f.dat"}).empty());
}

TEST(SafeFile, FailedWritesLeaveNothingBehind) {
    TempDir dir;
    const unsigned char b[1] = {9};
    EXPECT_EQ(writeFileSafely("./missing/f.dat", b, 1), -1);   // no directory for the temporary
    std::filesystem::create_directory("busy.dat");              // a rename cannot replace it
    EXPECT_EQ(writeFileSafely("./busy.dat", b, 1), -1);
    EXPECT_TRUE(std::filesystem::is_directory("busy.dat"));
    EXPECT_EQ(writeFileSafely("", b, 1), -1);                   // what filename gives for a path too long
    EXPECT_TRUE(otherFiles({"busy.dat"}).empty());
}

}  // namespace
