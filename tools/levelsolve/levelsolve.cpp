// levelsolve: finds inputs that play a level forward, by a beam search over
// held-key choices made every few frames. It starts where a replay file
// leaves the figure and prints that replay extended by the spans it found,
// in the replay runner's format.
//   levelsolve LEVEL.bin PREFIX.txt GOAL... [--beam N] [--hold N] [--keys LIST]
// GOAL is one of, reached in order:
//   x:N        the figure stands at x >= N (taking rings on the way)
//   at:X,Y     the figure's top-left lies within 6 pixels of (X, Y) (the same)
//   rings:N    at most N rings are left (heads for the nearest ring)
//   door       the figure made it through the open door
// LIST is a comma list of key sets, e.g. "-,R,L,RJ,LJ,J" (the default also
// holds RD and LD, the slow walk). A state whose figure dies is dropped; two
// states with the same world are kept once. Exit status 0 when every goal
// was reached, 1 otherwise (the replay printed then stops at the best state).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "../common/replay_file.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/play.h"
#include "world/snapshot.h"
#include "world/state.h"

namespace {


struct Goal {
    enum Kind { X, AT, RINGS, DOOR } kind;
    int a = 0, b = 0;
};

struct Node {
    int parent;  // index into nodes, -1 for the start
    int held;    // keys held for the node's frames
    int frames;
};

struct State {
    Figure fig;
    WorldSnapshot world;
    int node;
    int frame;
};

struct Candidate {
    int64_t score;
    unsigned long long hash;
    int parent;  // index into the beam
    int held;
    int64_t spot;   // the figure's position in 4-pixel steps
};

int keyBits(const std::string& keys) {
    int held = 0;
    for (char c : keys) held |= heldBit(c);
    return held;
}

std::string keyLetters(int held) {
    std::string s;
    if (held & HELD_LEFT) s += 'L';
    if (held & HELD_RIGHT) s += 'R';
    if (held & HELD_JUMP) s += 'J';
    if (held & HELD_DOWN) s += 'D';
    if (held & HELD_UP) s += 'U';
    return s.empty() ? "-" : s;
}

// Plays held keys for frames frames; false as soon as the figure is no
// longer active (dead, dying or gone).
bool playHeld(Figure* fig, int held, int frames, bool* madeIt) {
    int left = 0, right = 0, jump = 0, crawl = 0, space = 0;
    for (int i = 0; i < frames; i++) {
        heldKeysToFlags(held, &left, &right, &jump, &crawl, &space);
        playFrame(fig, left, right, jump, crawl);
        if (haveMadeit(fig)) {
            *madeIt = true;
            return true;
        }
        if (!isActive(fig)) return false;
    }
    return true;
}

void mix(unsigned long long* h, const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; i++) *h = (*h ^ b[i]) * 1099511628211ULL;
}

// A hash of everything that can make two states play differently later.
unsigned long long worldHash(const Figure& fig) {
    unsigned long long h = 1469598103934665603ULL;
    Figure f = fig;
    f.timer = 0;
    f.walkCount = 0;
    f.sprite = 0;
    mix(&h, &f, sizeof f);
    const int globals[] = {stars, step, last_left, last_right, pushForce, checkpoint, startx, airLeft};
    mix(&h, globals, sizeof globals);
    for (int i = 0; i < mapLength * MAP_ROWS; i++) {
        if (mapData[i] != mapOri[i] || mapData[i] == PLACEHOLDER) mix(&h, &i, sizeof i);
        mix(&h, &mapData[i], sizeof(int));
    }
    for (const Monster& m : monst)
        if (m.active) mix(&h, &m, sizeof m);
    mix(&h, platforms.data(), sizeof(Platform) * pcount);
    for (const Anim& a : aos)
        if (a.active) mix(&h, &a, sizeof a);
    return h;
}

// The ring nearest to the figure that still lies in the map and is not
// behind the view, as a squared distance; -1 when there is none.
int64_t nearestRing(const Figure& fig) {
    int64_t best = -1;
    for (int c = std::max(0, step / CELL_SIZE); c < mapLength; c++) {
        for (int r = 0; r < MAP_ROWS; r++) {
            if (getBlock(c, r) != RING) continue;
            const int64_t dx = c * CELL_SIZE - fig.x, dy = r * CELL_SIZE - fig.y;
            const int64_t d = dx * dx + 4 * dy * dy;
            if (best < 0 || d < best) best = d;
        }
    }
    return best;
}

int64_t isqrt(int64_t v) {
    return static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
}

// Higher is better: how close the state is to the goal.
int64_t goalScore(const Goal& g, const Figure& fig, bool madeIt) {
    switch (g.kind) {
    case Goal::X:
        return -100000LL * stars + fig.x;
    case Goal::AT:
        return -100000LL * stars - std::abs(fig.x - g.a) - 2 * std::abs(fig.y - g.b);
    case Goal::RINGS: {
        const int64_t d = nearestRing(fig);
        return -100000LL * std::max(0, stars - g.a) - (d < 0 ? 0 : isqrt(d));
    }
    case Goal::DOOR: {
        if (madeIt) return int64_t{1} << 40;
        const int64_t ring = stars > 0 ? nearestRing(fig) : -1;
        if (ring >= 0) return -100000LL * stars - isqrt(ring);
        const int c = door / MAP_ROWS + 1, r = door % MAP_ROWS + 1;
        return -std::abs(fig.x - c * CELL_SIZE) - 2 * std::abs(fig.y - r * CELL_SIZE);
    }
    }
    return 0;
}

bool goalReached(const Goal& g, const Figure& fig, bool madeIt) {
    const bool standing = fig.dy == 7 && fig.platform < 0;
    switch (g.kind) {
    case Goal::X: return standing && fig.x >= g.a;
    case Goal::AT: return std::abs(fig.x - g.a) <= 6 && std::abs(fig.y - g.b) <= 6;
    case Goal::RINGS: return stars <= g.a;
    case Goal::DOOR: return madeIt;
    }
    return false;
}

bool parseGoal(const std::string& s, Goal* g) {
    if (s == "door") {
        g->kind = Goal::DOOR;
        return true;
    }
    if (s.rfind("x:", 0) == 0) {
        g->kind = Goal::X;
        g->a = std::atoi(s.c_str() + 2);
        return true;
    }
    if (s.rfind("rings:", 0) == 0) {
        g->kind = Goal::RINGS;
        g->a = std::atoi(s.c_str() + 6);
        return true;
    }
    if (s.rfind("at:", 0) == 0 && s.find(',') != std::string::npos) {
        g->kind = Goal::AT;
        g->a = std::atoi(s.c_str() + 3);
        g->b = std::atoi(s.c_str() + s.find(',') + 1);
        return true;
    }
    return false;
}

struct Options {
    int beam = 400;
    int hold = 4;
    int maxFrames = 8600;
    std::vector<int> keys;
};

// Searches from the beam's single state towards one goal; the state that
// reached it (or the best one found) ends up in *best. False when the goal
// was not reached.
bool search(const Goal& goal, const Options& opt, std::vector<Node>* nodes, State* best) {
    std::vector<State> beam{*best}, next;
    std::vector<Candidate> cands;
    std::unordered_set<unsigned long long> seen;
    int64_t bestScore = -(int64_t{1} << 50);
    while (!beam.empty() && beam[0].frame < opt.maxFrames) {
        cands.clear();
        for (size_t i = 0; i < beam.size(); i++) {
            for (int held : opt.keys) {
                restoreWorld(&beam[i].world);
                Figure fig = beam[i].fig;
                bool madeIt = false;
                if (!playHeld(&fig, held, opt.hold, &madeIt)) continue;
                if (goal.kind != Goal::DOOR && madeIt) continue;
                const unsigned long long h = worldHash(fig);
                if (!seen.insert(h).second) continue;
                int64_t score = goalScore(goal, fig, madeIt);
                if (goalReached(goal, fig, madeIt)) score = int64_t{1} << 45;
                cands.push_back({score, h, static_cast<int>(i), held, (fig.x / 4) * int64_t{4096} + fig.y / 4});
            }
        }
        std::stable_sort(cands.begin(), cands.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        // At most two states per 4-pixel spot, so that the beam keeps
        // alternatives instead of a crowd of near copies heading one way.
        std::unordered_map<int64_t, int> perSpot;
        std::vector<Candidate> kept;
        for (const Candidate& c : cands) {
            if (kept.size() >= static_cast<size_t>(opt.beam)) break;
            if (++perSpot[c.spot] <= 2) kept.push_back(c);
        }
        cands.swap(kept);
        next.clear();
        for (const Candidate& c : cands) {
            const State& parent = beam[c.parent];
            restoreWorld(&parent.world);
            State s;
            s.fig = parent.fig;
            bool madeIt = false;
            playHeld(&s.fig, c.held, opt.hold, &madeIt);
            nodes->push_back({parent.node, c.held, opt.hold});
            s.node = static_cast<int>(nodes->size()) - 1;
            s.frame = parent.frame + opt.hold;
            saveWorld(&s.world);
            if (goalReached(goal, s.fig, madeIt)) {
                *best = std::move(s);
                return true;
            }
            if (c.score > bestScore) {
                bestScore = c.score;
                *best = s;
            }
            next.push_back(std::move(s));
        }
        beam.swap(next);
    }
    return false;
}

void printReplay(const std::vector<Node>& nodes, int last) {
    std::vector<Node> path;
    for (int n = last; n >= 0; n = nodes[n].parent) path.push_back(nodes[n]);
    std::reverse(path.begin(), path.end());
    for (size_t i = 0; i < path.size();) {
        int frames = 0;
        size_t j = i;
        for (; j < path.size() && path[j].held == path[i].held; j++) frames += path[j].frames;
        std::printf("%s %d\n", keyLetters(path[i].held).c_str(), frames);
        i = j;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::vector<Goal> goals;
    std::string keys = "-,R,L,J,RJ,LJ,RD,LD";
    for (int i = 3; i < argc; i++) {
        const std::string a = argv[i];
        Goal g{};
        if (a == "--beam" && i + 1 < argc) {
            opt.beam = std::atoi(argv[++i]);
        } else if (a == "--hold" && i + 1 < argc) {
            opt.hold = std::atoi(argv[++i]);
        } else if (a == "--keys" && i + 1 < argc) {
            keys = argv[++i];
        } else if (a == "--max-frames" && i + 1 < argc) {
            opt.maxFrames = std::atoi(argv[++i]);
        } else if (parseGoal(a, &g)) {
            goals.push_back(g);
        } else {
            std::fprintf(stderr, "levelsolve: unknown argument %s\n", a.c_str());
            return 1;
        }
    }
    if (argc < 4 || goals.empty() || opt.beam < 1 || opt.hold < 1) {
        std::fprintf(stderr, "usage: levelsolve LEVEL.bin PREFIX.txt GOAL... [--beam N] [--hold N] "
                             "[--keys LIST] [--max-frames N]\n"
                             "  GOAL: x:N, at:X,Y, rings:N or door\n");
        return 1;
    }
    std::stringstream list(keys);
    for (std::string k; std::getline(list, k, ',');) opt.keys.push_back(keyBits(k));

    std::vector<Span> prefix;
    if (!readReplay("levelsolve", argv[2], &prefix) || !startLevel("levelsolve", argv[1])) return 1;
    std::vector<Node> nodes;
    for (size_t i = 0; i < prefix.size(); i++) nodes.push_back({static_cast<int>(i) - 1, prefix[i].held, prefix[i].frames});

    State start;
    placeLife(&start.fig);
    start.frame = 0;
    for (const Node& n : nodes) {
        bool madeIt = false;
        if (!playHeld(&start.fig, n.held, n.frames, &madeIt) || madeIt) {
            std::fprintf(stderr, "levelsolve: the prefix does not leave a living figure\n");
            return 1;
        }
        start.frame += n.frames;
    }
    start.node = static_cast<int>(nodes.size()) - 1;
    saveWorld(&start.world);

    bool reached = true;
    for (const Goal& g : goals) {
        reached = search(g, opt, &nodes, &start);
        if (!reached) break;
    }
    printReplay(nodes, start.node);
    restoreWorld(&start.world);
    for (int i = 0; i < mapLength * MAP_ROWS; i++)
        if (mapData[i] == RING) std::fprintf(stderr, "levelsolve: ring left at column %d, row %d\n", i / MAP_ROWS, i % MAP_ROWS);
    std::fprintf(stderr, "levelsolve: %s at frame %d, x=%d y=%d rings-left=%d\n",
                 reached ? "reached" : "NOT reached", start.frame, start.fig.x, start.fig.y, stars);
    freeMap();
    return reached ? 0 : 1;
}
