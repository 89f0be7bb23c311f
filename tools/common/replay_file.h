// Replay files and starting a level the way the session starts a new one,
// shared by the replay runner, the level solver and the world benchmark
// (header only: tools/ folders without a .cpp file build no program).
// A replay holds one line per span: the held keys as letters (L left,
// R right, J jump, D down, U up, or - for none) and a frame count, e.g.
// "RJ 12"; lines starting with # are comments.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "res/files.h"
#include "res/zda.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/play.h"
#include "world/state.h"

struct Span {
    int held;    // held-key bits
    int frames;  // frames the keys are held
};

inline int heldBit(char c) {
    switch (c) {
    case 'L': return HELD_LEFT;
    case 'R': return HELD_RIGHT;
    case 'J': return HELD_JUMP;
    case 'D': return HELD_DOWN;
    case 'U': return HELD_UP;
    default: return 0;
    }
}

// Reads the spans of a replay file; false with a message on stderr, named
// after the tool.
inline bool readReplay(const char* tool, const char* path, std::vector<Span>* spans) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", tool, path);
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
        std::istringstream words(line);
        std::string keys, count, extra;
        if (!(words >> keys) || keys[0] == '#') continue;
        Span span{0, 0};
        bool ok = static_cast<bool>(words >> count) && !(words >> extra);
        for (char c : keys == "-" ? std::string() : keys) {
            const int bit = heldBit(c);
            if (!bit || (span.held & bit)) ok = false;
            span.held |= bit;
        }
        // The input poll never holds both directions of an axis.
        if ((span.held & HELD_LEFT) && (span.held & HELD_RIGHT)) ok = false;
        if ((span.held & HELD_UP) && (span.held & HELD_DOWN)) ok = false;
        char* end = nullptr;
        const long frames = ok ? std::strtol(count.c_str(), &end, 10) : 0;
        if (!ok || *end != '\0' || frames < 1 || frames > 1000000) {
            std::fprintf(stderr, "%s: %s:%d: expected keys (L R J D U or -) and a frame count: %s\n", tool,
                         path, n, line.c_str());
            return false;
        }
        span.frames = static_cast<int>(frames);
        spans->push_back(span);
    }
    return true;
}

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The level number a name stands for: glimb300 to glimb310 (with or
// without ".bin") give 0 to 10, any other name plays as the test level.
inline int levelOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (endsWith(name, ".bin")) name.resize(name.size() - 4);
    for (int i = 0; i < LEVEL_COUNT; i++) {
        if (name == levelNames[i]) return i;
    }
    return -1;
}

// Loads a level file (.bin) or a level name of ./data/maps.zda as the
// session does for a new level: start (16, 100), no checkpoint, the level
// number from the name. False with a message on stderr.
inline bool startLevel(const char* tool, const char* arg) {
    initVars();
    level = levelOf(arg);
    setStart(START_X, START_Y, 0);
    initLife();
    if (endsWith(arg, ".bin")) {
        long size = 0;
        unsigned char* bytes = loadBINFile(arg, &size, LEVEL_MAX_BYTES);
        const int result = bytes ? loadLevelData(bytes, size) : -1;
        std::free(bytes);
        if (result == 0) return true;
        std::fprintf(stderr, "%s: cannot load level file %s\n", tool, arg);
        return false;
    }
    if (level < 0) {
        std::fprintf(stderr, "%s: %s is neither a .bin file nor a level name\n", tool, arg);
        return false;
    }
    openArchives();
    long size = 0;
    unsigned char* bytes = loadZDAFile(ZDA_MAPS, arg, "bin", &size);
    const int result = bytes ? loadLevelData(bytes, size) : -1;
    std::free(bytes);
    closeArchives();
    if (result == 0) return true;
    std::fprintf(stderr, "%s: cannot load %s from ./data/maps.zda\n", tool, arg);
    return false;
}
