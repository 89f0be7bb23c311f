// Polling into logical keys, the in-game flags of checkKey with its pause
// rule and the session's poll over it, and waitKeyUp, over scripted events.
#include "input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "events.h"
#include "flow/session.h"

namespace {

// One row of the polling table. SetUp runs again before each row, so a row states just its control
// changes, the events of two polls and the four values left after the second.
struct PollCase {
    const char* name;
    std::function<void()> controls;    // changes to the default controls
    std::vector<SDL_Event> earlier;    // one poll before the one checked
    std::vector<SDL_Event> events;     // the poll checked
    // key and typed are sets of HELD_ bits. sym is the last pressed key, which releases and empty
    // polls leave alone and a joystick button sets to 0. jbutton is -1 after a key event; a 0 in
    // the hat and stick rows is the start value from SetUp, not button 0.
    int key, typed, sym, jbutton;
};

const int LCTRL = DEFAULT_JUMP_KEY;
// For rows that keep the controls as resetDefaultControls left them; an empty std::function would
// throw when the test calls it.
auto defaults = [] {};

// First row traced: left down holds HELD_LEFT, right down replaces it with HELD_RIGHT, and left up
// then reports HELD_LEFT as typed although left is no longer held. The stick rows pin the dead
// zone: 31001 counts as a direction, 31000 does not, and the same holds on the negative side.
const PollCase pollCases[] = {
    {"left then right: right wins, release of left reports it", defaults, {},
     {keyDown(SDLK_LEFT), keyDown(SDLK_RIGHT), keyUp(SDLK_LEFT)}, HELD_RIGHT, HELD_LEFT, SDLK_RIGHT, -1},
    {"release of an unheld jump key reports it", defaults, {}, {keyUp(LCTRL)}, 0, HELD_JUMP, 0, -1},
    {"last release of a poll wins", defaults, {keyDown(SDLK_UP), keyDown(LCTRL)},
     {keyUp(LCTRL), keyUp(SDLK_UP)}, 0, HELD_UP, LCTRL, -1},
    {"up key that is also jump holds both", [] { UP_KEY = JUMP_KEY; }, {}, {keyDown(LCTRL)},
     HELD_UP | HELD_JUMP, 0, LCTRL, -1},
    {"up key that is also jump reports jump on release", [] { UP_KEY = JUMP_KEY; }, {keyDown(LCTRL)},
     {keyUp(LCTRL)}, 0, HELD_JUMP, LCTRL, -1},
    {"an empty poll forgets the release and keeps what is held", defaults,
     {keyDown(SDLK_DOWN), keyDown(SDLK_RETURN), keyUp(SDLK_RETURN)}, {}, HELD_DOWN, 0, SDLK_RETURN, -1},
    {"unassigned control matches nothing", [] { LEFT_KEY = -1; }, {}, {keyDown(SDLK_LEFT), keyUp(SDLK_LEFT)},
     0, 0, SDLK_LEFT, -1},
    {"select by key s", defaults, {}, {keyUp(SDLK_s)}, 0, HELD_SELECT, 0, -1},
    {"down set to s reports down, not select", [] { DOWN_KEY = SDLK_s; }, {keyDown(SDLK_s)}, {keyUp(SDLK_s)}, 0,
     HELD_DOWN, SDLK_s, -1},
    {"right set to d reports right", [] { RIGHT_KEY = SDLK_d; }, {keyDown(SDLK_d)}, {keyUp(SDLK_d)}, 0,
     HELD_RIGHT, SDLK_d, -1},
    {"pause set to c reports pause", [] { PAUSE_KEY = SDLK_c; }, {}, {keyUp(SDLK_c)}, 0, HELD_PAUSE, 0, -1},
    {"s stays select when another letter is set", [] { RIGHT_KEY = SDLK_d; }, {}, {keyUp(SDLK_s)}, 0, HELD_SELECT,
     0, -1},
    {"other letters mean nothing", defaults, {}, {keyUp(SDLK_d), keyUp(SDLK_l)}, 0, 0, 0, -1},
    {"jump button", defaults, {keyDown(SDLK_x)}, {buttonDown(0)}, HELD_JUMP, 0, 0, 0},
    {"button release keeps the button number", defaults, {buttonDown(3)}, {buttonUp(3)}, 0, HELD_PAUSE, 0, 3},
    {"select button", defaults, {buttonDown(6)}, {buttonUp(6)}, 0, HELD_SELECT, 0, 6},
    {"button that is start and select: press holds start, release lets go of select",
     [] { SELECT_BUTTON = START_BUTTON; }, {}, {buttonDown(7), buttonUp(7)}, HELD_START, HELD_SELECT, 0, 7},
    {"key event after a button forgets the button", defaults, {buttonDown(7)}, {keyUp(SDLK_x)}, HELD_START, 0, 0,
     -1},
    {"hat up-left to up keeps left", defaults, {}, {hat(SDL_HAT_LEFTUP), hat(SDL_HAT_UP)}, HELD_UP | HELD_LEFT,
     0, 0, 0},
    {"hat down to up without the centre", defaults, {}, {hat(SDL_HAT_DOWN), hat(SDL_HAT_UP)}, HELD_UP, 0, 0, 0},
    {"hat centred releases vertical then horizontal", defaults, {hat(SDL_HAT_LEFTUP)}, {hat(SDL_HAT_CENTERED)}, 0,
     HELD_LEFT, 0, 0},
    {"hat centred lets go of what the hat took over", defaults, {keyDown(SDLK_UP), hat(SDL_HAT_DOWN)},
     {hat(SDL_HAT_CENTERED)}, 0, HELD_DOWN, SDLK_UP, -1},
    {"a key's left survives a hat tapped up and centred", defaults, {keyDown(SDLK_LEFT), hat(SDL_HAT_UP)},
     {hat(SDL_HAT_CENTERED)}, HELD_LEFT, HELD_UP, SDLK_LEFT, -1},
    {"a key's down survives a hat tapped left and centred", defaults, {keyDown(SDLK_DOWN), hat(SDL_HAT_LEFT)},
     {hat(SDL_HAT_CENTERED)}, HELD_DOWN, HELD_LEFT, SDLK_DOWN, -1},
    {"remapped hat direction", [] { UP_BUTTON = SDL_HAT_RIGHT; }, {}, {hat(SDL_HAT_RIGHT)},
     HELD_UP | HELD_RIGHT, 0, 0, 0},
    {"stick at plus 31000 is centred", defaults, {axis(0, 31001)}, {axis(0, 31000)}, 0, HELD_RIGHT, 0, 0},
    {"stick at minus 31000 is centred", defaults, {axis(0, -31001)}, {axis(0, -31000)}, 0, HELD_LEFT, 0, 0},
    {"stick just past the dead zone", defaults, {}, {axis(1, 31001), axis(0, -31001)}, HELD_DOWN | HELD_LEFT, 0,
     0, 0},
    {"stick up with a jump button: no jump", defaults, {axis(1, -32768)}, {axis(1, 0)}, 0, HELD_UP, 0, 0},
    {"stick up without a jump button holds jump", [] { JUMP_BUTTON = -1; }, {}, {axis(1, -32768)},
     HELD_UP | HELD_JUMP, 0, 0, 0},
    {"stick back without a jump button reports jump last", [] { JUMP_BUTTON = -1; }, {axis(1, -32768)},
     {axis(1, -31000)}, 0, HELD_JUMP, 0, 0},
    {"stick down lets go of a key's up", defaults, {keyDown(SDLK_UP)}, {axis(1, 32767)}, HELD_DOWN, 0, SDLK_UP,
     -1},
    {"other axes are ignored", defaults, {}, {axis(2, -32768), axis(3, 32767)}, 0, 0, 0, 0},
};

void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

class Poll : public InputTest, public testing::WithParamInterface<PollCase> {};

TEST_P(Poll, LeavesTheLogicalKeys) {
    const PollCase& c = GetParam();
    // Runs after SetUp has put the defaults back and before the first event, as both polls must
    // match against the changed controls.
    c.controls();
    // A separate poll, since a release is reported just until the next one: in the empty-poll row
    // the return key is let go here, and typed is 0 after the second poll.
    script::pollWith(c.earlier);
    script::pollWith(c.events);
    EXPECT_EQ(lastKey, c.key);
    EXPECT_EQ(lastKeyTyped, c.typed);
    EXPECT_EQ(lastKeySym, c.sym);
    EXPECT_EQ(lastJButton, c.jbutton);
    EXPECT_EQ(done, 0);
}

// Test names may hold letters, digits and underscores and must differ within the suite, so two
// rows whose names differ in punctuation alone would clash here. "select by key s" becomes
// select_by_key_s.
INSTANTIATE_TEST_SUITE_P(Events, Poll, testing::ValuesIn(pollCases), [](const auto& param_info) {
    std::string name;
    for (const char* p = param_info.param.name; *p; p++) name += isalnum((unsigned char)*p) ? *p : '_';
    return name;
});

using CheckInput = InputTest;

TEST_F(CheckInput, QuitSetsDoneAndTheSessionsNextPollSetsEscape) {
    script::pollWith({quitEvent(), keyDown(SDLK_LEFT)});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lastKey, HELD_LEFT);   // the rest of the queue is still handled
    EXPECT_EQ(escape, 0);
    pollKeys(1, 1);
    EXPECT_EQ(escape, 1);
}

TEST_F(CheckInput, DrainsTheWholeQueue) {
    // x is bound to nothing by default, so the 200 presses leave typed alone, and the single
    // release behind them shows that the poll got to the end.
    script::queue.assign(200, keyDown(SDLK_x));
    script::queue.push_back(keyUp(SDLK_s));
    checkInput();
    EXPECT_TRUE(script::queue.empty());
    EXPECT_EQ(lastKeyTyped, HELD_SELECT);
}

using CheckKey = InputTest;

TEST_F(CheckKey, TurnsHeldKeysIntoFlags) {
    script::queue = {keyDown(SDLK_LEFT), keyDown(LCTRL), keyDown(SDLK_DOWN), keyDown(SDLK_RETURN)};
    // Pausing is off in this test: the return key let go in the second step is a start release in
    // level 1 and would otherwise ask for the pause.
    checkKey(1, 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(jump, 1);
    EXPECT_EQ(crawl, 1);
    EXPECT_EQ(space, 1);
    // Up keeps a jump that is on, once the jump key is let go...
    script::queue = {keyDown(SDLK_UP), keyUp(LCTRL), keyDown(SDLK_RIGHT), keyUp(SDLK_RETURN)};
    // Up replaces down, which ends the crawl, and right replaces left. Letting go of control
    // clears HELD_JUMP, yet jump was 1 before this call and up is held, so it stays 1.
    checkKey(1, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(jump, 1);
    EXPECT_EQ(crawl, 0);
    EXPECT_EQ(space, 0);
    // ...but never starts one.
    script::queue = {keyUp(SDLK_UP)};
    checkKey(1, 0);
    EXPECT_EQ(jump, 0);
    script::queue = {keyDown(SDLK_UP)};
    checkKey(1, 0);
    EXPECT_EQ(jump, 0);
}

struct PauseCase {
    const char* name;
    int level, allowPause, pausedBefore;
    SDL_Event release;
    // What pollKeys must leave. workflow 9 is the marker the loop writes first, so 9 means the
    // menu was not opened anew and 2 means it was. typed is 0 where the release caused the pause,
    // because it is used up; otherwise it stays readable.
    int paused, workflow, typed;
};

const PauseCase pauseCases[] = {
    {"pause key in a level", 3, 1, 0, keyUp(SDLK_ESCAPE), 1, 2, 0},
    {"start button in level 1", 1, 1, 0, buttonUp(7), 1, 2, 0},
    {"not allowed", 3, 0, 0, keyUp(SDLK_ESCAPE), 0, 9, HELD_PAUSE},
    {"title", 0, 1, 0, keyUp(SDLK_RETURN), 0, 9, HELD_START},
    {"test level", -1, 1, 0, keyUp(SDLK_ESCAPE), 0, 9, HELD_PAUSE},
    {"already paused: left for the pause menu", 3, 1, 1, keyUp(SDLK_ESCAPE), 1, 9, HELD_PAUSE},
    {"jump does not pause", 3, 1, 0, keyUp(LCTRL), 0, 9, HELD_JUMP},
};

// checkKey asks for the pause; the session's poll opens the pause menu
// on GO ON unless it is open already.
TEST_F(CheckKey, PausesOnlyARunningLevel) {
    for (const PauseCase& c : pauseCases) {
        SCOPED_TRACE(c.name);
        script::queue = {c.release};
        // A level that is paused already is passed as not allowing a pause, so in that row
        // checkKey must return 0 although the paused column is 1.
        EXPECT_EQ(checkKey(c.level, c.allowPause && !c.pausedBefore), c.paused && !c.pausedBefore);
        EXPECT_EQ(lastKeyTyped, c.typed);
        paused = c.pausedBefore;
        workflow = 9;
        script::queue = {c.release};
        pollKeys(c.level, c.allowPause);
        EXPECT_EQ(paused, c.paused);
        EXPECT_EQ(workflow, c.workflow);
        EXPECT_EQ(lastKeyTyped, c.typed);
    }
}

using WaitKeyUp = InputTest;

TEST_F(WaitKeyUp, WaitsForTheButtonsThenForgetsEverything) {
    script::pollWith({keyDown(SDLK_LEFT), buttonDown(0), buttonUp(2)});
    lastKeyTyped = HELD_START;
    // Each answer costs one sleep of 10: 2, 1 and 1 keep the wait going and 0 ends it, four sleeps
    // in all.
    script::buttonsHeld = {2, 1, 1, 0};
    waitKeyUp();
    EXPECT_EQ(fakeclock::delays, (std::vector<unsigned>{10, 10, 10, 10}));
    EXPECT_TRUE(script::buttonsHeld.empty());
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(lastKeyTyped, 0);
    EXPECT_EQ(lastKeySym, 0);
    // -1 stands for no button, as 0 is a real button number, the default for jump.
    EXPECT_EQ(lastJButton, -1);
}

TEST_F(WaitKeyUp, WithNothingHeldSleepsOnce) {
    waitKeyUp();
    EXPECT_EQ(fakeclock::delays, (std::vector<unsigned>{10}));
    // A key held across the wait still reports its release.
    script::pollWith({keyUp(SDLK_RIGHT)});
    // lastKey was 0 before this poll, so the release is matched against the controls and not
    // against what is held.
    EXPECT_EQ(lastKeyTyped, HELD_RIGHT);
}

using Controls = InputTest;

// After a reset the keyboard's arrows, left control, escape and return and
// the pad's buttons 0, 3, 7, 6 and its hat drive the logical keys again.
TEST_F(Controls, AResetBringsBackTheDefaultKeysAndButtons) {
    int* controls[] = {&JUMP_KEY,     &PAUSE_KEY,     &START_KEY, &UP_KEY,      &DOWN_KEY,
                       &LEFT_KEY,     &RIGHT_KEY,     &JUMP_BUTTON, &PAUSE_BUTTON, &START_BUTTON,
                       &SELECT_BUTTON, &UP_BUTTON,    &DOWN_BUTTON, &LEFT_BUTTON, &RIGHT_BUTTON};
    // SetUp has already set the defaults, so without this step the test would pass even if the
    // reset did nothing. -1 matches no key or button, so a control the reset misses stays dead.
    for (int* c : controls) *c = -1;
    resetDefaultControls();
    const struct {
        SDL_Event press;
        int held;
    } cases[] = {
        {keyDown(SDLK_LCTRL), HELD_JUMP},  {keyDown(SDLK_ESCAPE), HELD_PAUSE}, {keyDown(SDLK_RETURN), HELD_START},
        {keyDown(SDLK_UP), HELD_UP},       {keyDown(SDLK_DOWN), HELD_DOWN},    {keyDown(SDLK_LEFT), HELD_LEFT},
        {keyDown(SDLK_RIGHT), HELD_RIGHT}, {buttonDown(0), HELD_JUMP},         {buttonDown(3), HELD_PAUSE},
        {buttonDown(7), HELD_START},       {buttonDown(6), HELD_SELECT},       {hat(SDL_HAT_UP), HELD_UP},
        {hat(SDL_HAT_DOWN), HELD_DOWN},    {hat(SDL_HAT_LEFT), HELD_LEFT},     {hat(SDL_HAT_RIGHT), HELD_RIGHT},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        // Held keys add up from poll to poll, so the last case's bit has to go before the exact
        // comparison.
        lastKey = 0;
        script::pollWith({cases[i].press});
        EXPECT_EQ(lastKey, cases[i].held) << "case " << i;
    }
}

}  // namespace
