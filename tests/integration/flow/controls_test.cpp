// Settings files with partial, shared or impossible controls, played from
// the notice screens to the title menu and out of it with the keys each
// file leaves the player: no file may leave a screen that cannot be
// answered.
#include <gtest/gtest.h>

#include <fstream>

#include "app/intro.h"
#include "flow/menus.h"
#include "input/settings.h"
#include "session_fixture.h"
#include "unit/input/control_files.h"

namespace flowtest {
namespace {

using controlfiles::ControlFile;

class ControlsFromAFile : public Session, public testing::WithParamInterface<ControlFile> {};

TEST_P(ControlsFromAFile, TakeThePlayerPastTheNoticesIntoTheTitleMenuAndOut) {
    std::ofstream("glimb3.cfg") << GetParam().text;
    loadConfig();
    // The notices end on a released up or jump; the title opens its menu on
    // start, walks it with up and chooses with jump.
    int notices = 0, menuSeen = 0;
    d.limit = 2000;
    d.script = [&](Driver&) {
        if (level == 0 && workflow == ITEM_EXIT) {
            d.tap(JUMP_KEY);
        } else if (level == 0 && workflow >= 1) {
            menuSeen = 1;
            d.tap(UP_KEY);
        } else if (level == 0 && currentScreen == SCREEN_COUNT) {
            d.tap(START_KEY);
        } else {
            d.tap(notices++ % 2 ? JUMP_KEY : UP_KEY);
        }
    };
    currentScreen = 1;   // the two notices, after the maker's logo
    try {
        runIntroScreens();
    } catch (const Stalled&) {
        FAIL() << "a notice screen could not be answered";
    }
    EXPECT_EQ(currentScreen, SCREEN_COUNT);
    level = 0;
    workflow = 0;
    runSession();
    EXPECT_EQ(menuSeen, 1);
    EXPECT_EQ(escape, 1) << "EXIT was chosen";
}

INSTANTIATE_TEST_SUITE_P(Files, ControlsFromAFile, testing::ValuesIn(controlfiles::controlFiles),
                         [](const auto& param) {
                             std::string name;
                             for (const char* p = param.param.name; *p; p++)
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace flowtest
