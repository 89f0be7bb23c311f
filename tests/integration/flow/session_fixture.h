// The real session on SDL's dummy drivers with a fake clock, started as
// start-up leaves things (archives, fonts, logo, background, audio open),
// in a temporary working directory that sees the build's ./data. A script
// is asked at every poll what to send; it reads the session globals. Keys
// are sent as press and release in two polls, so the release is a typed
// key. A session that stops listening to the script fails the test
// instead of hanging it.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "sys/clock.h"
#include "fakeclock.h"
#include "flow/session.h"
#include "gfx/blocks.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "input/input.h"
#include "res/zda.h"
#include "save/hiscores.h"
#include "sdlscreen.h"
#include "tmpdir.h"
#include "unit/input/events.h"
#include "world/map.h"
#include "world/state.h"

namespace flowtest {

struct Stalled {
    std::string where;
};

struct Driver {
    std::deque<std::vector<SDL_Event>> batches;  // one entry per coming poll
    std::vector<SDL_Event> current;              // what the poll in progress still gets
    bool inPoll = false;
    int polls = 0;
    int limit = 60000;
    std::string phase = "start";                  // the script's own note, for failures
    std::function<void(Driver&)> script;
    std::vector<int> sounds;

    void tap(int sym) {
        batches.push_back({keyDown(sym)});
        batches.push_back({keyUp(sym)});
        batches.push_back({});
    }
    void press(int sym) { batches.push_back({keyDown(sym)}); }
    void release(int sym) { batches.push_back({keyUp(sym)}); }
    void closeWindow() { batches.push_back({quitEvent()}); }
    bool idle() const { return batches.empty(); }
};

inline Driver* driver = nullptr;

inline int recordSound(int id) {
    driver->sounds.push_back(id);
    return 0;
}

// The event seam: a poll starts with the first call and ends with the
// call that answers 0.
inline int drive(SDL_Event* event) {
    Driver& d = *driver;
    if (!d.inPoll) {
        d.inPoll = true;
        sfxSink = recordSound;   // the session installs the mixer when it loads the effects
        if (++d.polls > d.limit) throw Stalled{d.phase};
        if (d.batches.empty() && d.script) d.script(d);
        d.current.clear();
        if (!d.batches.empty()) {
            d.current = d.batches.front();
            d.batches.pop_front();
        }
    }
    if (d.current.empty()) {
        d.inPoll = false;
        return 0;
    }
    *event = d.current.front();
    d.current.erase(d.current.begin());
    return 1;
}

inline int noButtons() { return 0; }

// Level bytes from text rows (top row first): '.' empty, '#' ground,
// '@' start, 'o' ring, 'F' checkpoint flag, '^' spikes, '[' ']' '{' '}'
// the open exit door.
inline std::vector<unsigned char> levelBytes(const std::vector<std::string>& rows) {
    const int columns = (int)rows[0].size();
    std::vector<unsigned char> bytes = {(unsigned char)((columns - 1) & 255), (unsigned char)((columns - 1) >> 8)};
    for (int c = 0; c < columns; c++) {
        for (int r = 0; r < MAP_ROWS; r++) {
            switch (rows[r][c]) {
            case '#': bytes.push_back(21); break;
            case '@': bytes.push_back(65); break;
            case 'o': bytes.push_back(41); break;
            case 'F': bytes.push_back(17); break;
            case '^': bytes.push_back(105); break;
            case '[': bytes.push_back(27); break;
            case ']': bytes.push_back(28); break;
            case '{': bytes.push_back(47); break;
            case '}': bytes.push_back(48); break;
            default: bytes.push_back(0); break;
            }
        }
    }
    return bytes;
}

struct Session : SdlScreen {
    TempDir dir;
    Driver d;

    void SetUp() override {
        std::filesystem::create_directory_symlink(std::string(G3_BUILD_DIR) + "/data", "data");
        SdlScreen::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 0);   // never a real device when run by hand
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(MP_OpenAudio(22050, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
        Mix_AllocateChannels(16);
        openArchives();
        loadSpriteFont();
        logo = loadGFX("logo", 1, 255, 0, 255);
        background = loadGFX("back", 0, 0, 0, 0);
        resetDefaultControls();
        fakeclock::install();
        driver = &d;
        pollEvent = drive;
        sfxSink = recordSound;
        joyButtonsHeld = noButtons;
        joystick = nullptr;
        done = 0;
        scroller = nullptr;
        for (int i = 0; i < HISCORE_COUNT; i++) {
            hiscores[i] = Hiscore{};
            std::snprintf(hiscores[i].name, sizeof hiscores[i].name, "OLD%d", i);
            hiscores[i].score = 10 * (HISCORE_COUNT - i);
        }
    }
    void TearDown() override {
        pollEvent = SDL_PollEvent;
        sfxSink = nullptr;
        driver = nullptr;
        useSystemClock();
        exitGame();   // releases everything the way the game does at its end
        SdlScreen::TearDown();
    }

    // Runs the session to its end; a stall fails the test with the phase.
    void runSession(int test = 0) {
        try {
            run(test);
        } catch (const Stalled& s) {
            ADD_FAILURE() << "the session stopped following the script in phase: " << s.where;
        }
    }
    void writeTestLevel(const std::vector<std::string>& rows) {
        std::filesystem::create_directory("maps");
        std::vector<unsigned char> bytes = levelBytes(rows);
        std::ofstream("maps/test.bin", std::ios::binary).write((const char*)bytes.data(), (long)bytes.size());
    }
    // The time bar's left end is red while a level view is on screen.
    bool levelShown() { return pixel(screen, 64, 200) == RED; }
    // Something is drawn in the game area (a story picture, a level view).
    bool pictureShown() {
        for (int x = 0; x < SCREEN_W; x += 8)
            if (pixel(screen, x, 100) != BLACK) return true;
        return false;
    }
};

}  // namespace flowtest
