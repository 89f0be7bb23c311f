// The real session driven from the title into levels and back: the title
// menu and its overlays, the story pictures, pausing, a suicide and the
// restart, the quit question both ways, a continued game, the test level's
// checkpoint restart, game over into the hiscore entry and the title's
// table, the test level's exit, and the level-complete bonuses.
#include <gtest/gtest.h>

#include "flow/menus.h"
#include "flow/story.h"
#include <unistd.h>

#include <cerrno>

#include "res/safefile.h"
#include "save/savegame.h"
#include "session_fixture.h"
#include "world/deaths.h"
#include "world/level.h"
#include "world/sfx.h"

namespace flowtest {
namespace {

// The script runs on the driver's polls and sends one key each time, so every menu step gets a
// poll of its own. The session has to end by itself on the last RETURN, as the script does nothing
// once the keys run out.
TEST_F(Session, TitleMenuWrapsOpensBothOverlaysAndExits) {
    std::vector<int> keys = {SDLK_DOWN, SDLK_UP,     SDLK_DOWN,   SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RETURN,
                             SDLK_DOWN, SDLK_RETURN, SDLK_UP,     SDLK_RETURN, SDLK_DOWN, SDLK_RETURN};
    size_t next = 0;
    std::vector<int> trace;
    d.limit = 3000;
    d.script = [&](Driver&) {
        // Repeats are collapsed, so a state that lasts several polls counts once. It is recorded
        // before the next tap and so shows the effect of the earlier ones.
        if (trace.empty() || trace.back() != workflow) trace.push_back(workflow);
        if (next < keys.size()) d.tap(keys[next++]);
    };
    runSession();
    // The first DOWN only opens the menu on 1, UP wraps to 5 and DOWN wraps back to 1. The
    // negative values are the overlays opened from items 3 and 4. The UP inside the second overlay
    // leaves no entry, because workflow stays at -4.
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 5, 1, 2, 3, -3, 3, 4, -4, 4, 5}));
    // Seven zeros match the seven cursor moves after the menu has opened: five up to item 4, one
    // inside the options and one down to item 5.
    EXPECT_EQ(d.sounds, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, SFX_AJ}));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(mp_music, nullptr) << "the session stops its music";
    EXPECT_FALSE(std::filesystem::exists("glimb3.cfg")) << "only the cursor moved in the options";
}

// A state machine advanced by the polls: a phase sends its input, and the next one checks the
// result on a later poll. Phases 51 to 53 run between 5 and 6.
TEST_F(Session, NewGameStoryPauseSuicideRestartAndTheQuitQuestion) {
    int phase = 0, pictures = 0, goneAt = 0, dyingAt = 0;
    d.script = [&](Driver&) {
        switch (phase) {
        case 0:
            d.phase = "title";
            d.tap(SDLK_RETURN);   // the prompt opens the menu on NEW GAME
            d.tap(SDLK_RETURN);
            phase = 1;
            break;
        case 1:
            d.phase = "story";
            // Tested before the picture, so the phase ends on the first poll that finds the level
            // on screen.
            if (levelShown()) {
                phase = 2;
            } else if (level == 1 && pictureShown()) {
                // Counts polls that find a picture, not pictures as such, so the total of 3
                // checked later also proves that one tap closes each of them.
                pictures++;
                d.tap(SDLK_RETURN);
            }
            break;
        case 2:
            d.phase = "level intro";
            // The clock stands at LIFE_TIME during the intro. Its first step down is the sign that
            // play has begun and that ESCAPE can pause the game.
            if (timeLeft < LIFE_TIME) {
                EXPECT_EQ(pictures, 3);
                EXPECT_EQ(level, 1);
                EXPECT_EQ(lives, START_LIVES);
                EXPECT_EQ(score, 0);
                EXPECT_NE(mp_music, nullptr);
                MP_VolumeMusic(mp_volume);   // ends the fade-in: a tune started anew would fade in again
                d.tap(SDLK_ESCAPE);
                phase = 3;
            }
            break;
        case 3:
            d.phase = "pause menu";
            EXPECT_EQ(paused, 1);
            EXPECT_EQ(workflow, 2) << "the pause menu opens on GO ON";
            // One step up from GO ON is the suicide; one step down is EXIT, which phase 6 uses.
            d.tap(SDLK_UP);
            d.tap(SDLK_RETURN);
            phase = 4;
            break;
        case 4:
            d.phase = "suicide";
            EXPECT_EQ(paused, 0);
            EXPECT_STREQ(messageString, "SUICIDE");
            // Remembered so that phase 5 can measure in polls how long the death lasted after the
            // start key.
            dyingAt = d.polls;
            d.tap(SDLK_RETURN);   // hurries the death past its animation
            phase = 5;
            break;
        case 5:
            d.phase = "restart";
            if (lives == START_LIVES - 1) {
                EXPECT_LT(d.polls - dyingAt, 10) << "start ends a death with an animation at once";
                EXPECT_NE(mp_music, nullptr);
                EXPECT_EQ(mp_fade, mp_volume) << "the tune plays on through a restart";
                EXPECT_EQ(timeLeft, LIFE_TIME);
                EXPECT_EQ(airLeft, FULL_AIR);
                EXPECT_STREQ(messageString, "");
                phase = 51;
            }
            break;
        case 51:
            d.phase = "running out of time";
            // Waits for the new life's clock to run before changing it, so the value is set during
            // play and not during the restart.
            if (timeLeft < LIFE_TIME) {
                // Leaves the last two steps to the session, so the time runs out through its own
                // countdown instead of being forced by the test.
                timeLeft = 2;
                phase = 52;
            }
            break;
        case 52:
            d.phase = "gone";
            if (std::string(messageString) == "TIME UP") {
                goneAt = d.polls;
                d.tap(SDLK_RETURN);   // ends the wait after the death
                phase = 53;
            }
            break;
        case 53:
            d.phase = "hurried restart";
            // The suicide and the time-up have each cost one life by now.
            if (lives == START_LIVES - 2) {
                EXPECT_LT(d.polls - goneAt, 10) << "start ends the wait at once";
                phase = 6;
            }
            break;
        case 6:
            d.phase = "second life";
            if (timeLeft < LIFE_TIME) {
                // All three keys are queued in one poll. This relies on the pause menu opening on
                // GO ON again, from where a single DOWN reaches EXIT.
                d.tap(SDLK_ESCAPE);
                d.tap(SDLK_DOWN);
                d.tap(SDLK_RETURN);   // EXIT
                phase = 7;
            }
            break;
        case 7:
            d.phase = "quit question, no";
            EXPECT_EQ(escape, 1);
            // RIGHT answers no and LEFT answers yes, here and in the other tests.
            d.tap(SDLK_RIGHT);
            phase = 8;
            break;
        case 8:
            d.phase = "playing on";
            EXPECT_EQ(escape, 0);
            EXPECT_EQ(paused, 0);
            EXPECT_EQ(workflow, 0);
            EXPECT_EQ(level, 1);
            EXPECT_EQ(d.sounds.back(), SFX_JIPIE);
            // Closing the window during a level raises the same question as EXIT, so the yes
            // answer is tested by this second route.
            d.closeWindow();
            phase = 9;
            break;
        case 9:
            d.phase = "quit question, yes";
            EXPECT_EQ(escape, 1);
            d.tap(SDLK_LEFT);
            phase = 10;
            break;
        case 10:
            d.phase = "back on the title";
            // The clock was below LIFE_TIME when play was left, so a full clock shows that the
            // values for a new game have been reset as well, not just the level number.
            if (level == 0 && timeLeft == LIFE_TIME) {
                EXPECT_EQ(lives, START_LIVES);
                EXPECT_EQ(workflow, 0);
                EXPECT_EQ(escape, 0);
                EXPECT_EQ(done, 0);
                d.closeWindow();   // on the title this ends the program
                phase = 11;
            }
            break;
        default: break;
        }
    };
    runSession();
    // The checks inside the phases run only if their phase is reached. Without this line a script
    // that got stuck early could pass with most of them skipped.
    EXPECT_EQ(phase, 11);
    EXPECT_EQ(mp_music, nullptr);
}

// A continued game shows one picture where a new game shows three, and it starts at the level
// handed to saveGame.
TEST_F(Session, ContinueWithASaveShowsOnePictureAndStartsTheNextLevel) {
    ASSERT_EQ(saveGame(5), 4);
    int phase = 0, pictures = 0;
    d.script = [&](Driver&) {
        if (phase == 0) {
            d.tap(SDLK_RETURN);
            phase = 1;
        } else if (phase == 1) {
            EXPECT_EQ(workflow, 2) << "the menu opens on CONTINUE with a save";
            d.tap(SDLK_RETURN);
            phase = 2;
        } else if (phase == 2) {
            if (levelShown()) {
                EXPECT_EQ(pictures, 1);
                EXPECT_EQ(level, 5);
                d.closeWindow();
                phase = 3;
            } else if (level == 5 && pictureShown()) {
                pictures++;
                // Left control closes the picture here, where the new game test uses RETURN, so
                // both keys are covered.
                d.tap(SDLK_LCTRL);
            }
        } else if (phase == 3 && escape) {
            d.tap(SDLK_LEFT);
            phase = 4;
        } else if (phase == 4 && level == 0) {
            d.closeWindow();
            phase = 5;
        }
    };
    runSession();
    EXPECT_EQ(phase, 5);
}

// During the story a closed window raises no quit question and does not end the program: it leads
// back to the title, and a second close there ends the session.
TEST_F(Session, ClosingTheWindowOnTheFirstPicturePassesTheStoryToTheTitle) {
    int phase = 0;
    d.script = [&](Driver&) {
        if (phase == 0) {
            d.tap(SDLK_RETURN);
            d.tap(SDLK_RETURN);
            phase = 1;
        } else if (phase == 1 && level == 1 && pictureShown()) {
            d.closeWindow();
            phase = 2;
        } else if (phase == 2) {
            // These run on the very next poll after the close, so a level or a question that
            // appeared even briefly would be noticed.
            EXPECT_EQ(level, 0) << "no level is entered";
            EXPECT_EQ(escape, 0);
            EXPECT_EQ(done, 0);
            EXPECT_FALSE(levelShown());
            d.closeWindow();
            phase = 3;
        }
    };
    runSession();
    EXPECT_EQ(phase, 3);
}

// Test mode: the ring gives the only point, the flag the restart position,
// the spikes the deaths. Six deaths lead to game over and the name entry.
TEST_F(Session, TestLevelCheckpointRestartGameOverAndHiscoreEntry) {
    std::vector<std::string> rows(MAP_ROWS, std::string(40, '.'));
    // Walking right from column 1 passes the ring in column 3 and the flag in column 6 before the
    // spikes in columns 12 and 13. Later lives start at the flag, beyond the ring, so the score
    // stays at 1.
    rows[10] = ".@.o..F.....^^..........................";
    rows[11] = std::string(40, '#');
    writeTestLevel(rows);
    // With an empty table the single point is enough for first place, which is rank 0.
    for (Hiscore& h : hiscores) h.score = 0;
    int phase = 0;
    d.script = [&](Driver&) {
        if (phase == 0) {
            d.phase = "six lives";
            if (lives == 0) {
                // Right has been held since play began. It is let go here so that the tap
                // answering the continue question is a fresh press.
                d.release(SDLK_RIGHT);
                d.tap(SDLK_RETURN);   // leaves GAME OVER
                d.press(SDLK_UP);     // the entry's first frame: A becomes B
                d.release(SDLK_UP);
                d.press(SDLK_RETURN);   // start held ends the name after the cursor
                d.release(SDLK_RETURN);
                phase = 1;
            } else if (lives == START_LIVES - 1 && phase == 0) {
                // The flag stands in column 6 and a cell is 16 pixels wide: 6 * 16 = 96.
                EXPECT_EQ(startx, 96) << "the restart is the flag's cell";
                EXPECT_EQ(startf, 1);
            }
            // Presses right again whenever lastKey has lost it, so every life walks into the
            // spikes without further steering.
            if (phase == 0 && timeLeft < LIFE_TIME && !(lastKey & HELD_RIGHT)) d.press(SDLK_RIGHT);
        } else if (phase == 1) {
            d.phase = "continue question";
            EXPECT_EQ(lives, 0);
            d.tap(SDLK_RIGHT);
            phase = 2;
        } else if (phase == 2) {
            d.phase = "title with the table";
            EXPECT_EQ(level, 0);
            // After a game over that made the table, the title opens with the table showing and
            // the new entry marked; closing it puts the cursor on its menu item and clears the
            // rank.
            EXPECT_EQ(workflow, WORKFLOW_HISCORES);
            EXPECT_EQ(hsRank, 0);
            EXPECT_STREQ(hiscores[0].name, "B");
            EXPECT_EQ(hiscores[0].score, 1);
            EXPECT_EQ(lives, START_LIVES);
            EXPECT_EQ(score, 0);
            d.tap(SDLK_RETURN);
            phase = 3;
        } else if (phase == 3) {
            d.phase = "table closed";
            EXPECT_EQ(workflow, ITEM_HISCORES);
            EXPECT_EQ(hsRank, -1);
            d.closeWindow();
            phase = 4;
        }
    };
    runSession(1);
    EXPECT_EQ(phase, 4);
    EXPECT_TRUE(std::filesystem::exists("hiscores.dat"));
    EXPECT_FALSE(std::filesystem::exists("savegame.dat"));
}

// The script never closes the window, so reaching the exit must be what ends the session.
TEST_F(Session, TestLevelEndsTheSessionAtTheOpenExit) {
    std::vector<std::string> rows(MAP_ROWS, std::string(24, '.'));
    rows[9] = "......[]................";
    rows[10] = ".@....{}................";
    rows[11] = std::string(24, '#');
    writeTestLevel(rows);
    int introPolls = 0;
    d.script = [&](Driver&) {
        if (timeLeft == LIFE_TIME) {
            introPolls++;
            if (introPolls == 5) d.tap(SDLK_RETURN);   // cannot cut the test level's intro
        } else if (!(lastKey & HELD_RIGHT)) {
            d.press(SDLK_RIGHT);
        }
    };
    d.limit = 2000;
    runSession(1);
    // The RETURN on the fifth poll would have left a count near 5 if it had cut the intro short.
    EXPECT_GE(introPolls, 180);
    EXPECT_EQ(level, -1);
    EXPECT_EQ(mp_music, nullptr);
    EXPECT_FALSE(std::filesystem::exists("savegame.dat"));
}

// Calls levelComplete directly without running a session, so the test itself sets up the blocks,
// the level and the counters it reads.
TEST_F(Session, LevelCompleteAddsBothBonusesAndOneLifeOnTime) {
    initBlocks();
    level = 1;
    ASSERT_EQ(loadLevelFile(levelNames[1]), 0);
    score = 180;
    timeLeft = 120 * 60;
    lives = 5;
    std::vector<int> scores, livesSeen;
    d.script = [&](Driver&) {
        scores.push_back(score);
        livesSeen.push_back(lives);
        if (scores.size() % 2)   // keys change nothing
            d.press(SDLK_RETURN);
        else
            d.release(SDLK_RETURN);
    };
    Figure figure{};
    figure.active = 1;
    // Passed by address: levelComplete leaves its tune here, and the test has to stop it at the
    // end.
    ModPlugFile* music = nullptr;
    levelComplete(&figure, &music);
    ASSERT_EQ(scores.size(), 360u) << "one poll a frame, never cut short";
    auto at = [](int t) { return t - COMPLETE_FIRST_FRAME; };   // the poll of frame t comes before its work
    EXPECT_EQ(scores[at(282)], 180);
    // The time bonus is one point a second at 60 frames a second: 7200 / 60 = 120, and 180 + 120 =
    // 300. It is added during frame 282, so the poll of frame 283 is the first to see it. The five
    // lives then add 5, giving 305.
    EXPECT_EQ(scores[at(283)], 300);
    EXPECT_EQ(scores[at(342)], 300);
    EXPECT_EQ(scores[at(343)], 305);
    EXPECT_EQ(livesSeen[at(492)], 5);
    EXPECT_EQ(livesSeen[at(493)], 6);
    EXPECT_EQ(figure.active, 0);
    EXPECT_EQ(d.sounds, (std::vector<int>{SFX_JIPIE, SFX_TADA}));
    EXPECT_NE(music, nullptr) << "the level-complete tune";
    stopMusic(music);
}

TEST_F(Session, LevelCompleteAtTheScoreLimitAwardsNoLife) {
    initBlocks();
    level = 10;
    ASSERT_EQ(loadLevelFile(levelNames[10]), 0);
    // One below the limit, the bonuses of 30 for time and 3 for lives would overshoot by 32, so
    // the score must stop at SCORE_MAX.
    score = SCORE_MAX - 1;
    timeLeft = 30 * 60;
    lives = 3;
    Figure figure{};
    ModPlugFile* music = nullptr;
    levelComplete(&figure, &music);
    EXPECT_EQ(score, SCORE_MAX);
    EXPECT_EQ(lives, 3);
    // Only the first of the two sounds is heard; SFX_TADA belongs to the extra life, which is not
    // given here.
    EXPECT_EQ(d.sounds, (std::vector<int>{SFX_JIPIE}));
    stopMusic(music);
}

// Level 1 of a maps archive of our own whose levels are a walk to the open
// exit; the script starts a new game and holds right until level 2 starts,
// where atLevelTwo looks at the save, then quits to the title.
struct SaveOnExit : Session {
    void SetUp() override {
        Session::SetUp();
        std::vector<std::string> rows(MAP_ROWS, std::string(24, '.'));
        rows[9] = "....[]..................";
        rows[10] = ".@..{}..................";
        rows[11] = std::string(24, '#');
        const std::vector<unsigned char> walk = levelBytes(rows);
        std::vector<ZdaEntry> entries;
        std::vector<std::string> names;
        // All names are built before any entry is made, because the entries keep pointers into
        // these strings. Growing the vector afterwards could move the strings and leave those
        // pointers dangling.
        for (const char* n : levelNames) names.push_back(std::string(n) + ".bin");
        for (const std::string& n : names) entries.push_back({n.c_str(), walk.data(), (long)walk.size()});
        long size = 0;
        unsigned char* maps = packZDA(entries.data(), (int)entries.size(), &size);
        ASSERT_NE(maps, nullptr);
        // Removes a link without touching what it points to. A directory with files in it would
        // make this throw.
        std::filesystem::remove("data");
        std::filesystem::create_directory("data");
        // Only the maps are replaced; the other three archives are links to the built ones.
        for (const char* a : {"gfx", "music", "sound"})
            std::filesystem::create_symlink(std::string(G3_BUILD_DIR) + "/data/" + a + ".zda",
                                            std::string("data/") + a + ".zda");
        // The temporary stream is closed at the end of this statement, so the archive is complete
        // on disk before openArchives reads it.
        std::ofstream("data/maps.zda", std::ios::binary).write((const char*)maps, size);
        free(maps);
        openArchives();
    }
    // Plays from the title to level 2 and back. atLevelTwo runs exactly once, on the first poll
    // that finds level 2, because the phase moves on straight after it.
    void playLevelOne(const std::function<void()>& atLevelTwo) {
        int phase = 0;
        d.script = [&](Driver&) {
            if (phase == 0) {
                d.tap(SDLK_RETURN);   // the prompt opens the menu
                d.tap(SDLK_RETURN);   // NEW GAME
                phase = 1;
            } else if (phase == 1 && level == 2) {
                atLevelTwo();
                d.release(SDLK_RIGHT);
                d.closeWindow();
                phase = 2;
            } else if (phase == 1 && level == 1 && !levelShown() && pictureShown()) {
                d.tap(SDLK_LCTRL);   // the story pictures
            } else if (phase == 1 && !(lastKey & HELD_RIGHT)) {
                d.press(SDLK_RIGHT);
            } else if (phase == 2 && level != 0) {
                // Repeats until the title is reached: the window is closed as long as no question
                // is up, and the question is answered once it is.
                if (escape)
                    d.tap(SDLK_LEFT);   // yes to the quit question
                else
                    d.closeWindow();
            } else if (phase == 2) {
                EXPECT_EQ(workflow, 0);
                d.tap(SDLK_RETURN);   // the menu opens on the item the save allows
                phase = 3;
            } else if (phase == 3) {
                menuOpenedOn = workflow;
                d.closeWindow();
                phase = 4;
            }
        };
        runSession();
        EXPECT_EQ(phase, 4);
    }
    // Stays at -1 if the script never gets as far as the reopened menu.
    int menuOpenedOn = -1;
};

TEST_F(SaveOnExit, FinishingLevelOneSavesItForContinue) {
    playLevelOne([] {
        // The flag in memory and the file are checked separately, since the menu must offer
        // CONTINUE only when the save really reached the disk.
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(loadGame(), 1) << "the savegame on disk says level 1 is done";
    });
    EXPECT_EQ(menuOpenedOn, ITEM_CONTINUE);
}

TEST_F(SaveOnExit, ASaveThatFailsOffersOnlyWhatIsOnDisk) {
    // Stands in for write and fails like a full disk, so the session meets the error on its normal
    // saving path.
    saveWrite = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    playLevelOne([] {
        EXPECT_EQ(saved, 0);
        EXPECT_FALSE(std::filesystem::exists("savegame.dat"));
    });
    // The hook is global and would make saving fail in later tests too. The EXPECT checks before
    // it do not leave the test, so this line is reached even when one of them fails.
    saveWrite = write;
    EXPECT_EQ(menuOpenedOn, ITEM_NEW_GAME);
}

// The session picks the level's file: a name from the maps archive, the
// test level from disk, where an empty file counts as missing.
TEST_F(Session, LevelFilesComeFromTheMapsArchiveOrTheTestFile) {
    for (const char* name : levelNames) {
        ASSERT_EQ(loadLevelFile(name), 0) << name;
        EXPECT_GE(mapLength, 1) << name;
    }
    // A name that the archive does not hold gives -1, the same result as a missing or empty test
    // file.
    EXPECT_EQ(loadLevelFile("glimb399"), -1);
    EXPECT_EQ(loadLevelFile(nullptr), -1);
    // An output stream creates a file but not its directory.
    std::filesystem::create_directory("maps");
    std::ofstream(TEST_LEVEL, std::ios::binary).close();
    EXPECT_EQ(loadLevelFile(nullptr), -1);
    // Two header bytes, then one byte per cell for 25 columns of MAP_ROWS rows each.
    std::vector<unsigned char> bytes(2 + MAP_ROWS * 25, 0);
    // The header holds the number of columns less one.
    bytes[0] = 24;                   // 25 columns
    // Cells are stored column by column, so this is column 4, row 10. The start position is
    // therefore 4 * 16 = 64 pixels.
    bytes[2 + 4 * MAP_ROWS + 10] = 65;  // the start marker in column 4
    std::ofstream(TEST_LEVEL, std::ios::binary).write((const char*)bytes.data(), (long)bytes.size());
    ASSERT_EQ(loadLevelFile(nullptr), 0);
    EXPECT_EQ(mapLength, 25);
    EXPECT_EQ(startx, 64);
}

}  // namespace
}  // namespace flowtest
