// The readers of local files work on ./ paths: each fuzz program runs in a
// private temporary directory of its own, made once and removed at exit.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using FuzzBytes = std::vector<unsigned char>;

inline void enterFuzzDir() {
    static std::filesystem::path dir;
    if (!dir.empty()) return;
    // Memory when the machine has it: every save is synced to disk, and a
    // real disk would make that most of the time of a run.
    char pattern[] = "/dev/shm/g3fuzz-XXXXXX";
    if (!mkdtemp(pattern) && !mkdtemp(std::strcpy(pattern, "/tmp/g3fuzz-XXXXXX"))) {
        std::perror("mkdtemp");
        std::abort();
    }
    dir = pattern;
    std::filesystem::current_path(dir);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::current_path("/", ignored);
        std::filesystem::remove_all(dir, ignored);
    });
}

inline void writeFuzzFile(const char* path, const unsigned char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

// The file's bytes; empty when it is missing.
inline FuzzBytes readFuzzFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return FuzzBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A check that holds in every build, not only with assertions on.
#define FUZZ_CHECK(cond)                                                              \
    do {                                                                              \
        if (!(cond)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                             \
        }                                                                             \
    } while (0)
