// A fresh temporary directory that a test works in; it is made the
// working directory for the test's lifetime, since the game reads and
// writes relative to it.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct TempDir {
    std::string path;
    std::string oldCwd;
    TempDir() {
        char tmpl[] = "/tmp/glimb3-test-XXXXXX";
        path = mkdtemp(tmpl);
        oldCwd = std::filesystem::current_path().string();
        std::filesystem::current_path(path);
    }
    ~TempDir() {
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(path);
    }
};
