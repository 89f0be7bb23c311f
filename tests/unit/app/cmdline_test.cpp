// The command line against the video settings it leaves behind.
#include "app/cmdline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "gfx/video.h"

namespace {

// Runs the parser on made-up argument lists and compares the globals it leaves behind with the
// values a table expects. parse() first puts the shared video globals and testMode back to fixed
// values, so one case cannot leak into the next, then returns the outcome as a single Settings
// value. The help test reuses it to see whether a listed option changes anything, and the printed
// texts are read from captured standard output.
struct Settings {
    int fs, zoom, aa2, s2x, bpp, test, help;
    // Compares every field, so a case also fails when an option disturbs a setting it should leave
    // alone.
    bool operator==(const Settings&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Settings& s) {
    return o << "fs=" << s.fs << " zoom=" << s.zoom << " aa2=" << s.aa2 << " s2x=" << s.s2x << " bpp=" << s.bpp
             << " test=" << s.test << " help=" << s.help;
}

Settings parse(std::vector<std::string> args) {
    fs = zoom = aa2 = s2x = testMode = 0;
    bpp = 16;
    // The parser gets writable pointers into args, which lives until parse() returns. The list has
    // no closing null pointer, so only the count marks its end.
    std::vector<char*> argv = {(char*)"glimb3"};
    for (auto& a : args) argv.push_back(a.data());
    int help = parseCommandLine((int)argv.size(), argv.data());
    return {fs, zoom, aa2, s2x, bpp, testMode, help};
}

TEST(CommandLine, OptionsInOrderLaterOverridesEarlier) {
    struct Case {
        std::vector<std::string> args;
        Settings want;
    } cases[] = {
        {{}, {0, 0, 0, 0, 16, 0, 0}},
        {{"-fs"}, {1, 1, 0, 0, 16, 0, 0}},
        {{"-fs", "-aa"}, {1, 1, 1, 0, 16, 0, 0}},
        {{"-aa", "-w"}, {0, 0, 0, 0, 16, 0, 0}},
        {{"-s2x", "-w"}, {0, 0, 0, 1, 16, 0, 0}},   // s2x stays, but the window is 1x
        {{"-s2x", "-aa"}, {0, 1, 1, 0, 16, 0, 0}},
        {{"-aa", "-x2"}, {0, 1, 0, 0, 16, 0, 0}},
        {{"-b24"}, {0, 0, 0, 0, 24, 0, 0}},
        {{"-b24", "-b16"}, {0, 0, 0, 0, 16, 0, 0}},
        {{"-fs", "-b24", "-t"}, {0, 0, 0, 0, 16, 1, 0}},
        {{"-t", "-fs"}, {1, 1, 0, 0, 16, 1, 0}},
        {{"-x", "-fs", "-help", "fs", "--Version", "-v"}, {1, 1, 0, 0, 16, 0, 0}},   // unknown options ignored
        {{"-fs", "-h"}, {1, 1, 0, 0, 16, 0, 1}},
        {{"-h", "-fs", "-t"}, {0, 0, 0, 0, 16, 0, 1}},   // nothing after -h is examined
        {{"-aa", "--help", "-t"}, {0, 1, 1, 0, 16, 0, 1}},
        {{"-t", "--version", "-h"}, {0, 0, 0, 0, 16, 1, 2}},
        {{"--version"}, {0, 0, 0, 0, 16, 0, 2}},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (auto& a : c.args) joined += a + " ";
        EXPECT_EQ(parse(c.args), c.want) << "args: " << joined;
    }
}

// The help lists every option the parser takes, one "option : what" line
// each, and each one it lists does something: from the defaults, after
// -fs or after -b24.
TEST(CommandLine, TheHelpListsOptionsThatTakeEffect) {
    testing::internal::CaptureStdout();
    printHelp();
    std::istringstream help(testing::internal::GetCapturedStdout());
    std::vector<std::string> options;
    for (std::string line; std::getline(help, line);) {
        const size_t colon = line.find(':');
        ASSERT_NE(colon, std::string::npos) << line;
        // For "-w : x" the colon is at 3 and the size is 7, above 5; a colon followed by a lone
        // space fails.
        EXPECT_GT(line.size(), colon + 2) << "no text after the option: " << line;
        std::string option = line.substr(0, colon);
        option.erase(option.find_last_not_of(' ') + 1);
        options.push_back(option);
    }
    EXPECT_EQ(options, (std::vector<std::string>{"-w", "-fs", "-x2", "-s2x", "-aa", "-b16", "-b24", "-h"}));
    const std::vector<std::vector<std::string>> bases = {{}, {"-fs"}, {"-b24"}};
    for (const std::string& option : options) {
        bool effect = false;
        // base is a copy, so push_back() leaves the list of bases alone. -w and -b16 ask for what
        // the defaults already are, which is why -fs and -b24 serve as starting points too.
        for (std::vector<std::string> base : bases) {
            const Settings before = parse(base);
            base.push_back(option);
            effect = effect || !(parse(base) == before);
        }
        EXPECT_TRUE(effect) << option << " changes nothing";
    }
}

TEST(CommandLine, VersionIsTheCaptionsLine) {
    testing::internal::CaptureStdout();
    printVersion();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Glimb 3 v1.00\n");
}

}  // namespace
