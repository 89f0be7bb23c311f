// The whole program from its entry: the help text, and a start-up that
// stops where the data is missing.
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

TEST(StartUp, HelpEndsTheProgramBeforeAnythingStarts) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(runWith({"-fs", "-h", "-t"}), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("-w : window mode (not fullscreen)\n", 0), 0u);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(StartUp, MissingPicturesStopItWithTheirMessage) {
    TempDir dir;   // no ./data here
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EXPECT_EXIT(runWith({}), ::testing::ExitedWithCode(1), "^Error loading gfx file$");
}

}  // namespace
