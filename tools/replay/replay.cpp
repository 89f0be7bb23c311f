// replay: plays one life of a level with recorded inputs and prints how it
// ended, running the same frame of play as the game.
//   replay [--trace] [--stats] LEVEL REPLAY.txt
// LEVEL is a level file (.bin) or a level name of ./data/maps.zda. A replay
// holds one line per span: the held keys as letters (L left, R right,
// J jump, D down, U up, or - for none) and a frame count, e.g. "RJ 12";
// lines starting with # are comments. Exit status 0 when the figure made
// it to the open door, 1 otherwise (also on bad arguments or files).
// --stats adds a line after the result: the frames played, the straight-run
// ratio (frames over eight per column up to the door: a figure walking
// right at 2 pixels a frame without a stop scores 1.00) and the lowest air.
#include <cstdio>
#include <cstring>
#include <vector>

#include "../common/replay_file.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/play.h"
#include "world/state.h"

namespace {

void trace(int frame, const Figure& f) {
    std::printf("frame=%d x=%d y=%d dy=%d sprite=%d stars=%d timeLeft=%d airLeft=%d\n", frame, f.x,
                f.y, f.dy, f.sprite, stars, timeLeft, airLeft);
}

// What --stats reports about the life played.
struct Stats {
    int frames = 0;
    int lowestAir = FULL_AIR;
};

void printStats(const Stats& st, int doorColumn) {
    std::printf("stats frames=%d door-column=%d", st.frames, doorColumn);
    if (doorColumn > 0) {
        // Hundredths, rounded: integer figures stay the same on every machine.
        const long ratio = (st.frames * 100L + doorColumn * 4) / (doorColumn * 8L);
        std::printf(" straight-run=%ld.%02ld", ratio / 100, ratio % 100);
    }
    std::printf(" lowest-air=%d\n", st.lowestAir);
}

// Plays the spans; prints the result line and returns the exit status.
int play(const std::vector<Span>& spans, bool tracing, Stats* st) {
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
            st->frames = frame;
            if (airLeft < st->lowestAir) st->lowestAir = airLeft;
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
    bool tracing = false, stats = false;
    int arg = 1;
    for (; arg < argc && argv[arg][0] == '-' && argv[arg][1] == '-'; arg++) {
        if (std::strcmp(argv[arg], "--trace") == 0) {
            tracing = true;
        } else if (std::strcmp(argv[arg], "--stats") == 0) {
            stats = true;
        } else {
            break;
        }
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: replay [--trace] [--stats] LEVEL REPLAY.txt\n"
                             "  LEVEL: a level file (.bin) or a level name of ./data/maps.zda\n");
        return 1;
    }
    std::vector<Span> spans;
    if (!readReplay("replay", argv[arg + 1], &spans)) return 1;
    if (!startLevel("replay", argv[arg])) return 1;
    const int doorColumn = door < 0 ? -1 : door / MAP_ROWS;
    Stats st;
    const int status = play(spans, tracing, &st);
    if (stats) printStats(st, doorColumn);
    freeMap();
    return status;
}
