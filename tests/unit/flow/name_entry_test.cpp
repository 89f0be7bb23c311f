// Hiscore name entry driven by held keys: letters stepping round the
// alphabet with the space, the cursor, which key wins, where start cuts the
// name, and a score that does not qualify.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/hiscore_entry.h"
#include "flow/session.h"
#include "input/input.h"
#include "save/hiscores.h"
#include "tmpdir.h"
#include "world/state.h"

namespace {

// Feeds one held-key set per action (the repeat countdown cleared between
// them) and returns the name as start would end it, or whole when done.
std::string enter(const std::vector<int>& actions, bool* complete = nullptr) {
    NameEntry e;
    startNameEntry(&e);
    bool done = false;
    for (int held : actions) {
        e.countdown = 0;
        done = nameEntryKeys(&e, held);
        if (done) break;
    }
    if (complete) *complete = done;
    endNameEntry(&e);
    return e.name;
}

TEST(NameEntry, StartsAsAWithDotsAndTheCursorUnderIt) {
    NameEntry e;
    startNameEntry(&e);
    EXPECT_STREQ(e.name, "A.......");
    EXPECT_STREQ(e.cursor, "-       ");
    EXPECT_EQ(nameEntryKeys(&e, HELD_RIGHT), 0);
    EXPECT_STREQ(e.name, "AA......");
    EXPECT_STREQ(e.cursor, " -      ");
    EXPECT_EQ(e.countdown, NAME_REPEAT);
    e.countdown = 0;
    EXPECT_EQ(nameEntryKeys(&e, 0), 0);
    EXPECT_EQ(e.countdown, 0) << "nothing held: no repeat wait";
}

TEST(NameEntry, NamesAsStartOrTheLastPositionEndsThem) {
    const int U = HELD_UP, D = HELD_DOWN, L = HELD_LEFT, R = HELD_RIGHT;
    struct Case {
        const char* what;
        std::vector<int> actions;
        const char* want;
    } cases[] = {
        {"start at once", {}, "A"},
        {"B O B, start on the third", {U, R, U, U, U, U, U, U, U, U, U, U, U, U, U, U, R, U}, "BOB"},
        {"back to the first before start", {U, R, U, R, U, L, L}, "B"},
        {"A down is the space, then Z", {D, D}, "Z"},
        {"Z up is the space, then A", {D, D, U, U}, "A"},
        {"A down once is a space", {D}, " "},
        {"down wins over up", {D | U}, " "},
        {"up wins over left", {R, U | L}, "AB"},
        {"left wins over right", {R, R, L | R}, "AA"},
        {"left at 0 lets right move", {L | R, U}, "AB"},
        {"jump and pause move right", {HELD_JUMP, HELD_PAUSE}, "AAA"},
        {"characters stay when the cursor moves back", {R, U, L, L}, "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(enter(c.actions), c.want) << c.what;
}

TEST(NameEntry, RightPastTheEighthKeepsAllEight) {
    bool complete = false;
    std::vector<int> eight(8, HELD_RIGHT);
    EXPECT_EQ(enter(eight, &complete), "AAAAAAAA");
    EXPECT_TRUE(complete);
    std::vector<int> seven(7, HELD_RIGHT);
    EXPECT_EQ(enter(seven, &complete), "AAAAAAAA");
    EXPECT_FALSE(complete) << "the cursor on the eighth still waits";
}

TEST(CheckHiscore, AScoreEqualToTheLowestDoesNotQualify) {
    TempDir dir;
    for (int i = 0; i < HISCORE_COUNT; i++) hiscores[i].score = 100 * (HISCORE_COUNT - i);
    score = hiscores[HISCORE_COUNT - 1].score;
    hsRank = 4;
    Figure figure{};
    EXPECT_EQ(checkHiscore(&figure), -1);
    EXPECT_EQ(hsRank, -1);
    EXPECT_FALSE(std::filesystem::exists("hiscores.dat"));
}

}  // namespace
