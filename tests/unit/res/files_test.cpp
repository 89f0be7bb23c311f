// Local paths and whole-file reading.
#include "res/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tmpdir.h"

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
    unsigned char* p = loadBINFile("ten.bin", &size);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(std::string((char*)p, 10), "0123456789");
    free(p);
    size = -7;
    EXPECT_EQ(loadBINFile("empty.bin", &size), nullptr);
    EXPECT_EQ(loadBINFile("missing.bin", &size), nullptr);
    EXPECT_EQ(size, -7);
    p = loadBINFile("ten.bin", nullptr);   // the size is optional
    EXPECT_NE(p, nullptr);
    free(p);
}
