// A small world for the play tests: a map drawn as text rows (bottom row
// last, missing top rows empty), loaded through the level loader, a figure
// and a recorder for the sound effects.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/anims.h"
#include "world/deaths.h"
#include "world/figure.h"
#include "world/level.h"
#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/play.h"
#include "world/sfx.h"
#include "world/state.h"

inline std::vector<int> recordedSounds;
inline int recordSound(int id) {
    recordedSounds.push_back(id);
    return 0;
}

// Cell ids by the character that draws them.
inline int cellOf(char c) {
    switch (c) {
    case '#': return 21;   // solid scenery
    case 'P': return 25;   // pushable block
    case '^': return 105;  // spikes
    case '*': return 140;  // sea mine
    case '~': return 85;   // water
    case 'o': return 41;   // ring
    case '+': return 26;   // extra life
    case '$': return 137;  // bonus
    case 'F': return 17;   // checkpoint flag
    case 'B': return 40;   // breakable block
    case 'U': return 20;   // bump block
    case 'C': return 22;   // crumbling floor
    case '/': return 88;   // one-way door
    case 'h': return 86;   // hidden trap
    case '=': return 66;   // platform marker
    case '@': return 65;   // start marker
    case 'E': return 48;   // open exit door, bottom right
    case 'X': return 59;   // closed exit door, bottom right
    case 'm': return 9;    // masky
    case 'b': return 13;   // beetle
    case 'w': return 33;   // wingedeye
    case 'a': return 53;   // acidfish
    case 's': return 121;  // skull
    default: return 0;
    }
}

// Level file bytes of the rows (all of the same width).
inline std::vector<unsigned char> levelBytes(const std::vector<std::string>& rows) {
    const int columns = static_cast<int>(rows.front().size());
    const int pad = MAP_ROWS - static_cast<int>(rows.size());
    std::vector<unsigned char> bytes = {static_cast<unsigned char>((columns - 1) & 255),
                                        static_cast<unsigned char>((columns - 1) >> 8)};
    for (int c = 0; c < columns; c++) {
        for (int r = 0; r < MAP_ROWS; r++) {
            bytes.push_back(r < pad ? 0 : static_cast<unsigned char>(cellOf(rows[r - pad][c])));
        }
    }
    return bytes;
}

struct PlayTest : ::testing::Test {
    Figure fig{};

    void SetUp() override {
        initVars();
        level = 1;
        setStart(START_X, START_Y, 0);
        recordedSounds.clear();
        sfxSink = recordSound;
    }
    void TearDown() override {
        sfxSink = nullptr;
        freeMap();
    }

    // Starts a life on the rows as its level; the view is then put at x = 0.
    void load(const std::vector<std::string>& rows) {
        initLife();
        inWater = 0;
        const std::vector<unsigned char> bytes = levelBytes(rows);
        ASSERT_EQ(loadLevelData(bytes.data(), static_cast<long>(bytes.size())), 0);
        step = 0;
    }
    // A figure standing still at (x, y), as after a frame on the ground.
    void place(int x, int y) {
        placeFigure(&fig, x, y);
        fig.dy = 7;
        fig.platform = -1;
    }
    // n frames of play with the held-key bits; the flags persist like the session's.
    void frames(int n, int held = 0) {
        for (int i = 0; i < n; i++) {
            heldKeysToFlags(held, &flags[0], &flags[1], &flags[2], &flags[3], &flags[4]);
            playFrame(&fig, flags[0], flags[1], flags[2], flags[3]);
        }
    }
    int played(int id) const {
        return static_cast<int>(std::count(recordedSounds.begin(), recordedSounds.end(), id));
    }
    // The active animation slot of kind at cell (c, r), or null.
    static const Anim* animAt(int c, int r, int kind) {
        for (const Anim& a : aos) {
            if (a.active && a.kind == kind && a.x == c && a.y == r) return &a;
        }
        return nullptr;
    }

    int flags[5] = {};  // left, right, jump, crawl, space
};
