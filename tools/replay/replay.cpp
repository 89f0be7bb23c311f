// replay: plays one life of a level with recorded inputs and prints how it
// ended, running the same frame of play as the game.
//   replay [--trace] [--digest] [--stats] LEVEL REPLAY.txt
// LEVEL is a level file (.bin) or a level name of data/maps.zda: the one of
// the working directory, else the one beside this program (the build tree),
// else the installed one (PREFIX/share/games/glimb3). A replay
// holds one line per span: the held keys as letters (L left, R right,
// J jump, D down, U up, or - for none) and a frame count, e.g. "RJ 12";
// lines starting with # are comments. Exit status 0 when the figure made
// it to the open door, 1 otherwise (also on bad arguments or files).
// --digest adds a line "world=<16 hex digits>" after the result: the digest
// of the world and the figure at the end of the life, which a proof pins.
// --stats adds a line after those: the frames played, the straight-run
// ratio (frames over eight per column up to the door: a figure walking
// right at 2 pixels a frame without a stop scores 1.00) and the lowest air,
// then a line "items": each extra life and bonus of the level as
// KIND@COLUMN,ROW=D, D the fewest cells the figure came from it (taken when
// the life took it), so a detour shows how far off the proof's path it lies.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../common/replay_file.h"
#include "world/block_ids.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/play.h"
#include "world/snapshot.h"
#include "world/state.h"

namespace {

void trace(int frame, const Figure& f) {
    std::printf("frame=%d x=%d y=%d dy=%d sprite=%d stars=%d timeLeft=%d airLeft=%d\n", frame, f.x,
                f.y, f.dy, f.sprite, stars, timeLeft, airLeft);
}

// An item off the rings' route and how close the life came to it.
struct Item {
    int id, column, row;
    int nearest;  // cells; 0 once taken
};

// What --stats reports about the life played.
struct Stats {
    int frames = 0;
    int lowestAir = FULL_AIR;
    std::vector<Item> items;
};

// The extra lives and bonuses of the loaded level, in column order.
std::vector<Item> findItems() {
    std::vector<Item> items;
    for (int c = 0; c < mapLength; c++)
        for (int r = 0; r < MAP_ROWS; r++)
            if (getBlock(c, r) == EXTRA_LIFE || getBlock(c, r) == BONUS)
                items.push_back({getBlock(c, r), c, r, MAP_ROWS + mapLength});
    return items;
}

// Cells between the 16x16 figure and each item, the nearest kept.
void nearItems(const Figure& f, std::vector<Item>* items) {
    for (Item& it : *items) {
        if (getBlock(it.column, it.row) != it.id) {
            it.nearest = 0;
            continue;
        }
        const int dc = std::max({0, it.column - ((f.x + 15) >> 4), (f.x >> 4) - it.column});
        const int dr = std::max({0, it.row - ((f.y + 15) >> 4), (f.y >> 4) - it.row});
        it.nearest = std::min(it.nearest, std::max(dc, dr) + 1);
    }
}

void printStats(const Stats& st, int doorColumn) {
    std::printf("stats frames=%d door-column=%d", st.frames, doorColumn);
    if (doorColumn > 0) {
        // Hundredths, rounded: integer figures stay the same on every machine.
        const long ratio = (st.frames * 100L + doorColumn * 4) / (doorColumn * 8L);
        std::printf(" straight-run=%ld.%02ld", ratio / 100, ratio % 100);
    }
    std::printf(" lowest-air=%d\n", st.lowestAir);
    std::printf("items");
    for (const Item& it : st.items) {
        std::printf(" %s@%d,%d=", it.id == EXTRA_LIFE ? "life" : "bonus", it.column, it.row);
        if (it.nearest == 0) std::printf("taken");
        else std::printf("%d", it.nearest - 1);
    }
    std::printf("\n");
}

// Plays the spans; prints the result line and returns the exit status.
int playLife(const std::vector<Span>& spans, bool tracing, Figure* result, Stats* st) {
    Figure& fig = *result;
    fig = {};
    placeLife(&fig);
    int left = 0, right = 0, jump = 0, crawl = 0, space = 0;
    int frame = 0;
    for (const Span& span : spans) {
        for (int i = 0; i < span.frames; i++) {
            frame++;
            heldKeysToFlags(span.held, &left, &right, &jump, &crawl, &space);
            playFrame(&fig, left, right, jump, crawl);
            if (tracing) trace(frame, fig);
            st->frames = frame;
            if (airLeft < st->lowestAir) st->lowestAir = airLeft;
            nearItems(fig, &st->items);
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

void printDigest(const Figure& fig) {
    WorldSnapshot world;
    saveWorld(&world);
    std::printf("world=%016llx\n", digestWorld(&world, &fig));
}

// The archives are read from ./data: when the working directory has none,
// play from the first directory that has. False when none has.
bool findArchives() {
    if (access("data/maps.zda", R_OK) == 0) return true;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    exe[n] = '\0';
    std::string dir(exe);
    dir.resize(dir.find_last_of('/'));
    // Built: build/replay beside build/data. Installed: PREFIX/lib/games/glimb3/replay.
    for (const std::string& base : {dir, dir + "/../../../share/games/glimb3"}) {
        if (access((base + "/data/maps.zda").c_str(), R_OK) == 0) return chdir(base.c_str()) == 0;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool tracing = false, digest = false, stats = false;
    int arg = 1;
    for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; arg++) {
        if (std::strcmp(argv[arg], "--trace") == 0) {
            tracing = true;
        } else if (std::strcmp(argv[arg], "--digest") == 0) {
            digest = true;
        } else if (std::strcmp(argv[arg], "--stats") == 0) {
            stats = true;
        } else {
            break;
        }
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: replay [--trace] [--digest] [--stats] LEVEL REPLAY.txt\n"
                             "  LEVEL: a level file (.bin) or a level name of data/maps.zda\n");
        return 1;
    }
    std::vector<Span> spans;
    if (!readReplay("replay", argv[arg + 1], &spans)) return 1;
    const char* levelArg = argv[arg];
    if (!endsWith(levelArg, ".bin") && !findArchives()) {
        std::fprintf(stderr, "replay: no data/maps.zda in the working directory, beside the program or installed\n");
        return 1;
    }
    if (!startLevel("replay", levelArg)) return 1;
    const int doorColumn = door < 0 ? -1 : door / MAP_ROWS;
    Figure fig;
    Stats st;
    st.items = findItems();
    const int status = playLife(spans, tracing, &fig, &st);
    if (digest) printDigest(fig);
    if (stats) printStats(st, doorColumn);
    freeMap();
    return status;
}
