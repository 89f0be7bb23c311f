// Local paths and whole-file reading.
#include "res/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tmpdir.h"

// Checks how a local path is put together and how a whole file is loaded into memory. Each
// filename call rewrites the same buffer, so a result must be used or copied before the next call.
// The load tests make their files under a TempDir, read them back by relative name and free each
// block they get. The size starts at -7 so that a failed load can be seen to leave it alone.
TEST(Filename, ComposesIntoOneSharedBuffer) {
    char* a = filename(nullptr, "glimb3", "cfg");
    EXPECT_STREQ(a, "./glimb3.cfg");
    char* b = filename("maps", "test", "bin");
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "./maps/test.bin");
    std::string longName(2000, 'x');
    EXPECT_STREQ(filename(nullptr, longName.c_str(), "dat"), "");   // would not fit: opens nothing
}

TEST(LoadBINFile, ReadsExactlyTheFile) {
    TempDir dir;
    std::ofstream("ten.bin", std::ios::binary).write("0123456789", 10);
    std::ofstream("empty.bin", std::ios::binary).flush();
    long size = -7;
    unsigned char* p = loadBINFile("ten.bin", &size, 10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(std::string((char*)p, 10), "0123456789");
    free(p);
    size = -7;
    EXPECT_EQ(loadBINFile("empty.bin", &size, 10), nullptr);
    EXPECT_EQ(loadBINFile("missing.bin", &size, 10), nullptr);
    EXPECT_EQ(size, -7);
    p = loadBINFile("ten.bin", nullptr, 10);   // the size is optional
    EXPECT_NE(p, nullptr);
    free(p);
}

TEST(LoadBINFile, ReadsRegularFilesWithinTheLimitOnly) {
    TempDir dir;
    std::ofstream("ten.bin", std::ios::binary).write("0123456789", 10);
    std::filesystem::create_directory("dir.bin");
    ASSERT_EQ(mkfifo("fifo.bin", 0600), 0);   // opening it would wait for a writer
    std::filesystem::create_symlink("ten.bin", "link.bin");
    long size = -7;
    // Ten bytes against a limit of 9 fail, while a limit of exactly 10 is enough.
    EXPECT_EQ(loadBINFile("ten.bin", &size, 9), nullptr);
    // LONG_MAX rules out the limit as the cause, so the directory is refused for its type.
    EXPECT_EQ(loadBINFile("dir.bin", &size, LONG_MAX), nullptr);
    EXPECT_EQ(loadBINFile("fifo.bin", &size, 10), nullptr);
    EXPECT_EQ(loadBINFile("/dev/zero", &size, 10), nullptr);
    EXPECT_EQ(size, -7);
    unsigned char* p = loadBINFile("link.bin", &size, 10);   // a link to a regular file is one
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(size, 10);
    free(p);
}
