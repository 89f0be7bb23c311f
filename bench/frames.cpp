// Composed frames of every shipped level with a proof, played by its proof
// replay from the start, in a doubled window with Scale2X: the
// composition of each frame (drawScreen without presenting) and its
// Scale2X, timed one by one. Frames of play, and darkened frames: the
// level intro (frames 0 to 180) and, every 16th frame of play, the same
// scene again under the pause menu. Median and maximum per level.
//   bench_frames            the table
//   bench_frames --bits 24  the same at 24 bits a pixel (16 without it);
//                           with --once too
//   bench_frames --once     every level once, untimed, composing every 8th
//                           frame only, each of those calls counted alone
//                           (probe.h) and named play, darkened or scale2x
//   bench_frames --dump DIR every 64th frame of play of every level written
//                           to DIR as raw 16-bit pixels, 320x240 (the
//                           pictures bench/arm-count.sh doubles)
// Run from the build directory, where ./data lies.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../tools/common/replay_file.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/scalers.h"
#include "gfx/video.h"
#include "view/frame.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "probe.h"

namespace {

bool timing = true;
const char* dumpDir = nullptr;

void dumpFrame(int lvl, int t) {
    char path[4096];
    snprintf(path, sizeof path, "%s/frame-%02d-%04d.raw", dumpDir, lvl, t);
    FILE* f = fopen(path, "wb");
    if (!f) return;
    for (int y = 0; y < SCREEN_H; y++) fwrite((const uint8_t*)screen->pixels + y * screen->pitch, 2, SCREEN_W, f);
    fclose(f);
}

struct Times {
    std::vector<double> play, dark, scale;
};

double nowNs() {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

__attribute__((noinline)) void composePlay(int t, const Figure* f) { drawScreen(t, f, Overlay{0, 0, 0, nullptr, 0, 0}, 0); }
__attribute__((noinline)) void composeDarkened(int t, const Figure* f, int paused) {
    drawScreen(t, f, Overlay{paused ? 2 : 0, paused, 0, nullptr, 0, 0}, 0);
}

// Runs fn, timed; untimed, only every 8th frame t, counted alone.
void timed(std::vector<double>& into, const char* what, int t, auto fn) {
    if (!timing) {
        if (t % 8 == 0) probe(what, fn);
        return;
    }
    double t0 = nowNs();
    fn();
    into.push_back(nowNs() - t0);
}

bool playLevel(int lvl, Times* times) {
    std::vector<Span> spans;
    const std::string proof = std::string(G3_SOURCE_DIR) + "/assets/replays/" + levelNames[lvl] + ".txt";
    if (!readReplay("bench_frames", proof.c_str(), &spans) || !startLevel("bench_frames", levelNames[lvl])) return false;
    Figure fig{};
    placeLife(&fig);
    lives = 3;
    for (int t = 0; t <= INTRO_FRAMES; t++) timed(times->dark, "darkened", t, [&] { composeDarkened(t, &fig, 0); });
    int left = 0, right = 0, jump = 0, crawl = 0, space = 0, t = INTRO_FRAMES;
    for (const Span& span : spans)
        for (int i = 0; i < span.frames && !haveMadeit(&fig); i++) {
            heldKeysToFlags(span.held, &left, &right, &jump, &crawl, &space);
            playFrame(&fig, left, right, jump, crawl);
            t++;
            timed(times->play, "play", t, [&] { composePlay(t, &fig); });
            if (dumpDir && t % 64 == 0) dumpFrame(lvl, t);
            timed(times->scale, "scale2x", t, [&] { scaleScreen(); });
            if (t % 16 == 0) timed(times->dark, "darkened", t, [&] { composeDarkened(t, &fig, 1); });
        }
    freeMap();
    return true;
}

void line(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    printf("  %-22s %6zu frames  median %7.1f us  max %7.1f us\n", what, v.size(), v[v.size() / 2] / 1000,
           v.back() / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    bpp = 16;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--once") == 0) {
            timing = false;
        } else if (strcmp(argv[i], "--dump") == 0 && i + 1 < argc) {
            dumpDir = argv[++i];
            timing = false;
        } else if (strcmp(argv[i], "--bits") == 0 && i + 1 < argc) {
            bpp = atoi(argv[++i]);
        } else {
            fprintf(stderr, "usage: bench_frames [--once | --dump DIR] [--bits 16|24]\n");
            return 2;
        }
    }
    // The dumped pictures are 5-6-5 pixels.
    if ((bpp != 16 && bpp != 24) || (dumpDir && bpp != 16)) {
        fprintf(stderr, "bench_frames: 16 or 24 bits, and 16 for --dump\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    zoom = 1;
    s2x = 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !gfxSetVideoMode()) return 1;
    gfxInitColors();
    gfxPrepareBlackScreen();
    openArchives();
    initBlocks();
    loadSpriteFont();
    background = loadGFX("back", 0, 0, 0, 0);
    logo = loadGFX("logo", 1, 255, 0, 255);
    closeArchives();
    Times all;
    if (timing) printf("composed frames at %d bits (scaler path %s):\n", bpp, scalerPathName(scalerPath()));
    for (int lvl = 1; lvl < LEVEL_COUNT; lvl++) {
        Times times;
        if (!playLevel(lvl, &times)) return 1;
        if (!timing) continue;
        printf("%s\n", levelNames[lvl]);
        line("play", times.play);
        line("darkened", times.dark);
        line("Scale2X of play", times.scale);
        for (auto [from, to] : {std::pair{&times.play, &all.play}, {&times.dark, &all.dark}, {&times.scale, &all.scale}})
            to->insert(to->end(), from->begin(), from->end());
    }
    if (timing) {
        printf("every level\n");
        line("play", all.play);
        line("darkened", all.dark);
        line("Scale2X of play", all.scale);
    }
    SDL_Quit();
    return 0;
}
