// The whole program from its entry: the help and version texts, and a
// start-up that stops where the data is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "tmpdir.h"

namespace {

int runWith(std::vector<std::string> args) {
    std::vector<char*> argv = {(char*)"glimb3"};
    for (auto& a : args) argv.push_back(a.data());
    return runGame((int)argv.size(), argv.data());
}

TEST(StartUp, HelpAndVersionEndTheProgramBeforeAnythingStarts) {
    TempDir dir;   // neither needs ./data
    struct Case {
        std::vector<std::string> args;
        std::string first;   // the first line printed
        long lines;
    } cases[] = {
        {{"-fs", "-h", "-t"}, "-w : window mode (not fullscreen)\n", 8},
        {{"--help"}, "-w : window mode (not fullscreen)\n", 8},
        {{"-s2x", "--version", "-h"}, "Glimb 3 v1.00\n", 1},
        {{"-h", "--version"}, "-w : window mode (not fullscreen)\n", 8},
    };
    for (Case& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(runWith(c.args), 0) << c.args[0];
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.substr(0, c.first.size()), c.first) << c.args[0];
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), c.lines) << c.args[0];
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
}

TEST(StartUp, MissingPicturesStopItWithTheirMessage) {
    TempDir dir;   // no ./data here
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EXPECT_EXIT(runWith({}), ::testing::ExitedWithCode(1), "^Error loading gfx file$");
}

}  // namespace
