// Menu logic: the wrapping cursor shared by the title and pause menus, the
// volume steps, and the options rows driven frame by frame with typed and
// held keys (repeat, volumes with their sounds, reset, leaving with or
// without writing the settings).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/app.h"
#include "audio/sound.h"
#include "fakeclock.h"
#include "flow/menus.h"
#include "flow/session.h"
#include "input/config.h"
#include "input/input.h"
#include "tmpdir.h"
#include "unit/input/events.h"
#include "world/sfx.h"

namespace {

// Drives the menu code one frame at a time without real input, clock or sound. The Options tests
// set the held and typed key globals, call optionsFrame() and read back the cursor, volume and
// workflow globals, while record() collects the sounds that were asked for. SetUp() resets that
// shared state for each test. Wasd starts one layer lower and sends scripted key events through
// the polling code, so it also covers the way from a key to a direction.
std::vector<int> sounds;
int record(int id) {
    sounds.push_back(id);
    return 0;
}
int noButtons() { return 0; }

TEST(MenuStep, WrapsBothWaysAndIgnoresOtherKeys) {
    // Items count from 1. From 0, which is no item, down gives the first and up gives the last;
    // right acts as down and left as up.
    struct Case {
        int item, typed, items, want;
    } cases[] = {
        {1, HELD_DOWN, 5, 2},  {4, HELD_RIGHT, 5, 5}, {5, HELD_DOWN, 5, 1},   {1, HELD_UP, 5, 5},
        {3, HELD_LEFT, 5, 2},  {0, HELD_DOWN, 5, 1},  {0, HELD_UP, 5, 5},     {0, HELD_LEFT, 5, 5},
        {3, HELD_DOWN, 3, 1},  {1, HELD_UP, 3, 3},    {2, HELD_START, 5, 2},  {2, 0, 3, 2},
        {2, HELD_JUMP, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuStep(c.item, c.typed, c.items), c.want) << c.item << " typed " << c.typed;
}

// A step is 5 from wherever the value stands, not to the next multiple of 5: 97 goes down to 92,
// while going up it is clamped to 100.
TEST(VolumeStep, FivePercentStepsKeptWithinTheScale) {
    struct Case {
        int percent, dir, want;
    } cases[] = {
        {100, -1, 95}, {5, -1, 0}, {0, -1, 0}, {3, -1, 0}, {95, 1, 100},
        {100, 1, 100}, {97, 1, 100}, {97, -1, 92}, {0, 1, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(volumeStep(c.percent, c.dir), c.want) << c.percent << " " << c.dir;
}

struct Options : testing::Test {
    // The settings file is looked up relative to the working directory, so each test starts
    // without one and leaves none behind.
    TempDir dir;
    void SetUp() override {
        fakeclock::install();
        joyButtonsHeld = noButtons;
        sfxSink = record;
        sounds.clear();
        resetDefaultControls();
        lastKey = lastKeyTyped = 0;
        workflow = WORKFLOW_OPTIONS;
        // With the repeat countdown at 0, the first key of a test acts in its first frame.
        cfgIndex = cfgStatus = cfgCount = cfgUsed = cfgChanged = 0;
        _mus_volume_100_ = 100;
        _sfx_volume_100_ = 15;
    }
    void TearDown() override {
        // The sink is a global that outlives the fixture, so record() must not stay installed for
        // other tests.
        sfxSink = nullptr;
        useSystemClock();
    }
    // Runs n frames with these keys held and nothing typed.
    void hold(int keys, int n) {
        lastKey = keys;
        lastKeyTyped = 0;
        for (int i = 0; i < n; i++) optionsFrame();
        // No frame runs between two hold() calls, so the menu sees successive calls as one
        // unbroken press.
        lastKey = 0;
    }
    void typed(int key) {
        lastKey = 0;
        lastKeyTyped = key;
        optionsFrame();
        lastKeyTyped = 0;
    }
};

TEST_F(Options, HeldDirectionRepeatsEveryEleventhFrameAndWraps) {
    // The cursor moves in frame 1, rests for 10 frames and moves again in frame 12. The 33 frames
    // after that bring moves in frames 23, 34 and 45.
    hold(HELD_DOWN, 1);
    EXPECT_EQ(cfgIndex, 1);
    hold(HELD_DOWN, 10);
    EXPECT_EQ(cfgIndex, 1);
    hold(HELD_DOWN, 1);
    EXPECT_EQ(cfgIndex, 2);
    hold(HELD_DOWN, 33);   // three more moves: 3, 4, 5
    EXPECT_EQ(cfgIndex, 5);
    // Clears the countdown left by the held key, so that the typed key acts at once.
    cfgCount = 0;
    typed(HELD_DOWN);
    EXPECT_EQ(cfgIndex, 0);
    cfgCount = 0;
    typed(HELD_UP);
    EXPECT_EQ(cfgIndex, 5);
    EXPECT_TRUE(sounds.empty()) << "moving between rows is silent";
    EXPECT_EQ(cfgChanged, 0);
}

TEST_F(Options, MusicVolumeWalksDownToZeroAndStops) {
    cfgIndex = ROW_MUSIC;
    std::vector<int> seen;
    // From 100, press i leaves 100 - 5 * (i + 1): 5 at index 18 and 0 at index 19. The last two
    // presses find the volume at 0 and must leave it there.
    for (int i = 0; i < 22; i++) {
        cfgCount = 0;
        typed(HELD_LEFT);
        seen.push_back(_mus_volume_100_);
    }
    EXPECT_EQ(seen.front(), 95);
    EXPECT_EQ(seen[18], 5);
    EXPECT_EQ(seen[19], 0);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(_mus_volume_, 0);
    EXPECT_EQ(cfgChanged, 1);
    _mus_volume_100_ = 97;
    cfgCount = 0;
    typed(HELD_RIGHT);
    EXPECT_EQ(_mus_volume_100_, 100);
    EXPECT_EQ(_mus_volume_, 128);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Options, EffectsVolumePlaysTadaAtEveryChange) {
    cfgIndex = ROW_SFX;
    typed(HELD_RIGHT);
    EXPECT_EQ(_sfx_volume_100_, 20);
    // 20 % of 128 is 25.6, cut to 25, so the mixer value follows the percentage in the same frame.
    EXPECT_EQ(_sfx_volume_, 25);
    hold(HELD_LEFT, 11 + 1);   // the countdown of the press, then one repeat
    EXPECT_EQ(_sfx_volume_100_, 15);
    EXPECT_EQ(sounds, (std::vector<int>{SFX_TADA, SFX_TADA}));
}

TEST_F(Options, LeavingWritesTheSettingsOnlyAfterAChange) {
    cfgIndex = ROW_BACK;
    typed(HELD_START);
    EXPECT_EQ(workflow, ITEM_OPTIONS);
    EXPECT_FALSE(std::filesystem::exists("glimb3.cfg"));

    // Enters the options again by hand; this time a volume is changed before leaving, so the file
    // must appear.
    workflow = WORKFLOW_OPTIONS;
    cfgIndex = ROW_MUSIC;
    typed(HELD_LEFT);
    cfgIndex = ROW_BACK;
    typed(HELD_JUMP);
    EXPECT_EQ(workflow, ITEM_OPTIONS);
    EXPECT_TRUE(std::filesystem::exists("glimb3.cfg"));
}

TEST_F(Options, ResetRestoresVolumesAndControlsAndMarksAChange) {
    _mus_volume_100_ = 40;
    _sfx_volume_100_ = 80;
    JUMP_KEY = SDLK_a;
    cfgIndex = ROW_RESET;
    typed(HELD_START);
    EXPECT_EQ(_mus_volume_100_, 100);
    EXPECT_EQ(_sfx_volume_100_, 15);
    // The mixer volumes are checked besides the percentages, since a reset has to apply them too.
    EXPECT_EQ(_mus_volume_, 128);
    EXPECT_EQ(_sfx_volume_, 19);
    EXPECT_EQ(JUMP_KEY, DEFAULT_JUMP_KEY);
    EXPECT_EQ(cfgChanged, 1);
    EXPECT_EQ(cfgCount, REPEAT_FRAMES);
    EXPECT_EQ(workflow, WORKFLOW_OPTIONS);
}

TEST_F(Options, KeyRunTakesTheFramesWhileItRuns) {
    cfgIndex = ROW_KEYS;
    typed(HELD_START);
    ASSERT_EQ(cfgStatus, 1);
    // -1 stands for a key that the run has cleared and not yet received.
    EXPECT_EQ(START_KEY, -1);
    hold(HELD_DOWN, 20);   // the grace frames, then no key press: still waiting
    EXPECT_EQ(cfgIndex, ROW_KEYS);
    EXPECT_EQ(cfgStep, 0);
    // Setting lastKeySym is how the test answers the run: the next frame stores the key and moves
    // on to step 1.
    lastKeySym = SDLK_SPACE;
    optionsFrame();
    EXPECT_EQ(START_KEY, SDLK_SPACE);
    EXPECT_EQ(cfgStep, 1);
}

TEST_F(Options, PadRunWithoutAJoystickDoesNotStart) {
    joystick = nullptr;
    cfgIndex = ROW_PAD;
    typed(HELD_START);
    EXPECT_EQ(cfgStatus, 0);
    EXPECT_EQ(START_BUTTON, DEFAULT_START_BUTTON);
}

// A WASD player: s and d are also fixed letters (select and d), yet
// released they must report the directions the player set them to.
struct Wasd : Options {
    void SetUp() override {
        // The base goes first because it resets the controls to their defaults, which would wipe
        // out the keys set below.
        Options::SetUp();
        pollEvent = script::poll;
        UP_KEY = SDLK_w;
        LEFT_KEY = SDLK_a;
        DOWN_KEY = SDLK_s;
        RIGHT_KEY = SDLK_d;
    }
    void TearDown() override {
        // pollEvent is a global too; left as it is, later tests would read the script and not SDL.
        pollEvent = SDL_PollEvent;
        Options::TearDown();
    }
    // Presses and releases sym, as two polls of the real input path.
    static void tap(int sym) {
        // Press and release go into separate polls, so the key is already up when the menu frame
        // runs.
        script::pollWith({keyDown(sym)});
        script::pollWith({keyUp(sym)});
    }
};

TEST_F(Wasd, KeysMoveTheTitleCursorAndTheVolumes) {
    Figure figure{};
    workflow = ITEM_NEW_GAME;
    // s and d move forward and w and a move back, so the cursor goes two items down and returns to
    // where it began.
    const std::pair<int, int> moves[] = {{SDLK_s, ITEM_CONTINUE}, {SDLK_d, ITEM_HISCORES}, {SDLK_w, ITEM_CONTINUE},
                                         {SDLK_a, ITEM_NEW_GAME}};
    for (auto [sym, item] : moves) {
        tap(sym);
        titleFrame(&figure, 100);
        EXPECT_EQ(workflow, item) << "after " << (char)sym;
    }
    workflow = WORKFLOW_OPTIONS;
    cfgIndex = ROW_MUSIC;
    tap(SDLK_a);
    optionsFrame();
    EXPECT_EQ(_mus_volume_100_, 95);
    // The a press started the repeat countdown; clearing it lets d act in the very next frame.
    cfgCount = 0;
    tap(SDLK_d);
    optionsFrame();
    EXPECT_EQ(_mus_volume_100_, 100);
}

}  // namespace
