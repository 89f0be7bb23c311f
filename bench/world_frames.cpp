// Frames of play per second. The headline is BM_ProofReplay: every
// shipped level played by its proof replay from its start to the open
// door, again and again, one benchmark per level (the real levels, their
// monsters and animations as the player meets them). BM_FramesOfPlay runs
// a synthetic busy level of 240 columns whose figure dies every few
// hundred frames (a life restarts with the timer paused; BM_LevelLoad
// measures that reload on its own): a check of the busiest mix, not the
// game's figure. Target: at least 2,000,000 frames a second on one core
// in every level.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tools/common/replay_file.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/play.h"
#include "world/snapshot.h"
#include "world/state.h"

namespace {

constexpr int COLUMNS = 240;

// One stretch of 24 columns, repeated: rows 0 to 11, top first.
const char* const STRETCH[MAP_ROWS] = {
    "########################",
    "........................",
    "....w...........w.......",
    "............B.B.........",
    "........................",
    "......=.........a.......",
    "................~~~~....",
    ".........U......~~~~....",
    "....................s...",
    "..o.....o....P..........",
    "@.m...b.....s.t.....o.m.",
    "#####..######CC####.####",
};

std::vector<unsigned char> busyLevel() {
    std::vector<unsigned char> bytes = {(COLUMNS - 1) & 255, (COLUMNS - 1) >> 8};
    for (int c = 0; c < COLUMNS; c++) {
        for (int r = 0; r < MAP_ROWS; r++) {
            const char ch = STRETCH[r][c % 24];
            int id = 0;
            switch (ch) {
            case '#': id = 21; break;
            case 'o': id = 41; break;
            case 'm': id = 9; break;
            case 'b': id = 13; break;
            case 'w': id = 33; break;
            case 'a': id = 53; break;
            case 's': id = 121; break;
            case '=': id = 66; break;
            case '~': id = 85; break;
            case 'B': id = 40; break;
            case 'U': id = 20; break;
            case 'P': id = 25; break;
            case 'C': id = 22; break;
            case 't': id = 87; break;
            case '@': id = c < 24 ? 65 : 0; break;
            default: break;
            }
            bytes.push_back(static_cast<unsigned char>(id));
        }
    }
    return bytes;
}

void startLife(const std::vector<unsigned char>& bytes, Figure* fig) {
    initLife();
    loadLevelData(bytes.data(), static_cast<long>(bytes.size()));
    placeLife(fig);
}

void BM_FramesOfPlay(benchmark::State& state) {
    const std::vector<unsigned char> bytes = busyLevel();
    initVars();
    level = 1;
    setStart(START_X, START_Y, 0);
    Figure fig{};
    startLife(bytes, &fig);
    int left = 0, right = 0, jump = 0, crawl = 0, space = 0;
    long frames = 0, lives = 0, monstersSeen = 0;
    unsigned t = 0;
    for (auto _ : state) {
        t++;
        const int held = HELD_RIGHT | ((t & 63) < 20 ? HELD_JUMP : 0);
        heldKeysToFlags(held, &left, &right, &jump, &crawl, &space);
        playFrame(&fig, left, right, jump, crawl);
        frames++;
        if ((t & 1023) == 0) {
            for (const Monster& m : monst) monstersSeen += m.active;
        }
        if (haveMadeit(&fig) || lifeOver(&fig) || timeLeft <= 0) {
            state.PauseTiming();
            startLife(bytes, &fig);
            lives++;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(frames);
    state.counters["lives"] = static_cast<double>(lives);
    state.counters["monsters"] = frames >= 1024 ? static_cast<double>(monstersSeen) / (frames / 1024) : 0;
    state.counters["ns_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    freeMap();
}
BENCHMARK(BM_FramesOfPlay);

void BM_LevelLoad(benchmark::State& state) {
    const std::vector<unsigned char> bytes = busyLevel();
    initVars();
    level = 1;
    setStart(START_X, START_Y, 0);
    Figure fig{};
    for (auto _ : state) startLife(bytes, &fig);
    freeMap();
}
BENCHMARK(BM_LevelLoad);

// A shipped level (the benchmark's argument) played by its proof replay,
// from its start to the open door, again and again (the world is put back
// from a snapshot between runs). Run from the build directory, where
// ./data lies.
void BM_ProofReplay(benchmark::State& state) {
    std::vector<Span> spans;
    const char* name = levelNames[state.range(0)];
    const std::string proof = std::string(G3_SOURCE_DIR) + "/assets/replays/" + name + ".txt";
    if (!readReplay("bench", proof.c_str(), &spans) || !startLevel("bench", name)) {
        state.SkipWithError("no level or no proof: run from the build directory");
        return;
    }
    static WorldSnapshot start;
    saveWorld(&start);
    Figure fig{};
    placeLife(&fig);
    int left = 0, right = 0, jump = 0, crawl = 0, space = 0;
    size_t span = 0;
    int left_in_span = spans[0].frames;
    long frames = 0, runs = 0;
    for (auto _ : state) {
        heldKeysToFlags(spans[span].held, &left, &right, &jump, &crawl, &space);
        playFrame(&fig, left, right, jump, crawl);
        frames++;
        if (--left_in_span == 0 && ++span < spans.size()) left_in_span = spans[span].frames;
        if (span == spans.size() || haveMadeit(&fig)) {
            runs += haveMadeit(&fig);
            restoreWorld(&start);
            placeLife(&fig);
            left = right = jump = crawl = space = 0;
            span = 0;
            left_in_span = spans[0].frames;
        }
    }
    state.SetItemsProcessed(frames);
    state.counters["made_it"] = static_cast<double>(runs);
    state.counters["ns_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    freeMap();
}
BENCHMARK(BM_ProofReplay)->DenseRange(1, LEVEL_COUNT - 1);

}  // namespace

BENCHMARK_MAIN();
