// The signals that end the game: each is only noted when it arrives (the
// game is not killed in the middle of a frame), and the next look at the
// input shuts the game down and ends it by that very signal.
#include "app/signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/input.h"

namespace {

int noEvents(SDL_Event*) { return 0; }
int shutDown() {
    std::fprintf(stderr, "shut down\n");
    return 0;
}

class QuitSignal : public testing::TestWithParam<int> {
    void SetUp() override { GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE); }
};

TEST_P(QuitSignal, IsNotedThenEndsTheGameAtTheNextPollByItself) {
    const int sig = GetParam();
    EXPECT_EXIT(
        {
            pollEvent = noEvents;
            installQuitSignals(shutDown);
            raise(sig);
            std::fprintf(stderr, "noted %d\n", (int)quitSignal);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "noted " + std::to_string(sig));
    EXPECT_EXIT(
        {
            pollEvent = noEvents;
            installQuitSignals(shutDown);
            raise(sig);
            SDL_Event event;
            pollEvent(&event);
            std::exit(0);
        },
        testing::KilledBySignal(sig), "shut down");
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGINT, SIGTERM, SIGHUP), [](const auto& param) {
    return std::string(param.param == SIGINT ? "INT" : param.param == SIGTERM ? "TERM" : "HUP");
});

}  // namespace
