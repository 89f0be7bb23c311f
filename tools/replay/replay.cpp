// replay: plays one life of a level with recorded inputs and prints how it
// ended, running the same frame of play as the game.
//   replay [--trace] LEVEL REPLAY.txt
// LEVEL is a level file (.bin) or a level name of ./data/maps.zda. A replay
// holds one line per span: the held keys as letters (L left, R right,
// J jump, D down, U up, or - for none) and a frame count, e.g. "RJ 12";
// lines starting with # are comments. Exit status 0 when the figure made
// it to the open door, 1 otherwise (also on bad arguments or files).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "res/files.h"
#include "res/zda.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/play.h"
#include "world/state.h"

namespace {

struct Span {
    int held;    // held-key bits
    int frames;  // frames the keys are held
};

int heldBit(char c) {
    switch (c) {
    case 'L': return HELD_LEFT;
    case 'R': return HELD_RIGHT;
    case 'J': return HELD_JUMP;
    case 'D': return HELD_DOWN;
    case 'U': return HELD_UP;
    default: return 0;
    }
}

// Reads the spans of a replay file; false with a message on stderr.
bool readReplay(const char* path, std::vector<Span>* spans) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", path);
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
            std::fprintf(stderr, "replay: %s:%d: expected keys (L R J D U or -) and a frame count: %s\n",
                         path, n, line.c_str());
            return false;
        }
        span.frames = static_cast<int>(frames);
        spans->push_back(span);
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The level number a name stands for: glimb300 to glimb310 give 0 to 10,
// any other name plays as the test level.
int levelOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (endsWith(name, ".bin")) name.resize(name.size() - 4);
    for (int i = 0; i < LEVEL_COUNT; i++) {
        if (name == levelNames[i]) return i;
    }
    return -1;
}

// Loads the level as the session does for a new level; false with a message.
bool startLevel(const char* arg) {
    initVars();
    level = levelOf(arg);
    setStart(START_X, START_Y, 0);
    initLife();
    if (endsWith(arg, ".bin")) {
        long size = 0;
        unsigned char* bytes = loadBINFile(arg, &size);
        const int result = bytes ? loadLevelData(bytes, size) : -1;
        std::free(bytes);
        if (result == 0) return true;
        std::fprintf(stderr, "replay: cannot load level file %s\n", arg);
        return false;
    }
    if (level < 0) {
        std::fprintf(stderr, "replay: %s is neither a .bin file nor a level name\n", arg);
        return false;
    }
    openArchives();
    const int result = loadLevel(arg);
    closeArchives();
    if (result == 0) return true;
    std::fprintf(stderr, "replay: cannot load %s from ./data/maps.zda\n", arg);
    return false;
}

void trace(int frame, const Figure& f) {
    std::printf("frame=%d x=%d y=%d dy=%d sprite=%d stars=%d timeLeft=%d airLeft=%d\n", frame, f.x,
                f.y, f.dy, f.sprite, stars, timeLeft, airLeft);
}

// Plays the spans; prints the result line and returns the exit status.
int play(const std::vector<Span>& spans, bool tracing) {
    Figure fig{};
    placeLife(&fig);
    int left = 0, right = 0, jump = 0, crawl = 0, space = 0;
    int frame = 0;
    for (const Span& span : spans) {
        for (int i = 0; i < span.frames; i++) {
            frame++;
            heldKeysToFlags(span.held, &left, &right, &jump, &crawl, &space);
            playFrame(&fig, left, right, jump, crawl);
            if (tracing) trace(frame, fig);
            if (haveMadeit(&fig)) {
                std::printf("result=made-it frames=%d score=%d rings-left=%d\n", frame, score, stars);
                return 0;
            }
            if (isActive(&fig)) continue;
            if (timeLeft <= 0) {
                std::printf("result=time-up frame=%d\n", frame);
            } else {
                std::printf("result=died message=\"%s\" frame=%d x=%d y=%d\n", messageString, frame,
                            fig.x, fig.y);
            }
            return 1;
        }
    }
    std::printf("result=unfinished frames=%d x=%d y=%d\n", frame, fig.x, fig.y);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool tracing = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
    if (argc != (tracing ? 4 : 3)) {
        std::fprintf(stderr, "usage: replay [--trace] LEVEL REPLAY.txt\n"
                             "  LEVEL: a level file (.bin) or a level name of ./data/maps.zda\n");
        return 1;
    }
    std::vector<Span> spans;
    if (!readReplay(argv[tracing ? 3 : 2], &spans)) return 1;
    if (!startLevel(argv[tracing ? 2 : 1])) return 1;
    const int status = play(spans, tracing);
    freeMap();
    return status;
}
