// The settings file: the lines the writer produces, what the reader makes
// of odd files, the round trip through the real file, and a failed write
// that must leave the old file alone.
#include "input/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "control_files.h"
#include "res/safefile.h"
#include "settings_fixture.h"
#include "tmpdir.h"
#include "unprivileged.h"

namespace {

// Binary mode and the whole stream buffer, so NUL bytes come back as well, which the damaged-file
// test compares. A file that cannot be opened gives an empty string, not a failure of its own.
std::string slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The exact bytes and line order of the writer for the values of resetSettings, also used as input
// for the reader. The delays and the bass range are 0 here, below the lower limits the reader
// applies.
const char* DEFAULT_FILE =
    "mus_volume=100\nsfx_volume=15\n"
    "j_jump=0\nj_pause=3\nj_start=7\nj_up=1\nj_down=4\nj_left=8\nj_right=2\n"
    "k_jump=306\nk_pause=27\nk_start=13\nk_up=273\nk_down=274\nk_left=276\nk_right=275\n"
    "mpFlagsOVERSAMPLING=1\nmpResamplingMode=1\nmpFlagsNOISE_REDUCTION=1\nmpFlagsREVERB=0\n"
    "mpReverbDepth=0\nmpReverbDelay=0\nmpFlagsMEGABASS=0\nmpBassAmount=0\nmpBassRange=0\n"
    "mpFlagsSURROUND=0\nmpSurroundDepth=0\nmpSurroundDelay=0\n";

TEST_F(SettingsTest, DefaultsAreWrittenAsTwentyEightLines) {
    TempDir dir;
    ASSERT_EQ(dumpConfig(), 1);
    EXPECT_EQ(slurp("glimb3.cfg"), DEFAULT_FILE);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << "no temporary left";
}

// 96 and 123 sit just outside a to z, so they pin both ends of the letter range; a capital A is 65
// and goes out as a number too.
TEST(DumpKey, LettersAsThemselvesEverythingElseInDecimal) {
    const std::pair<int, const char*> cases[] = {
        {'a', "k_up=a\n"}, {'z', "k_up=z\n"}, {'a' - 1, "k_up=96\n"}, {'z' + 1, "k_up=123\n"},
        {'A', "k_up=65\n"}, {306, "k_up=306\n"}, {-1, "k_up=-1\n"}, {0, "k_up=0\n"},
    };
    for (auto [value, line] : cases) {
        char buf[64] = {};
        FILE* f = fmemopen(buf, sizeof buf, "w");
        dumpKey("up", value, f);
        fclose(f);
        EXPECT_STREQ(buf, line) << value;
    }
}

TEST_F(SettingsTest, RoundTripRestoresEverySetting) {
    TempDir dir;
    loadConfig();   // no file yet: nothing changes
    EXPECT_EQ(JUMP_KEY, DEFAULT_JUMP_KEY);

    _mus_volume_100_ = 35;
    _sfx_volume_100_ = 0;
    int* keys[] = {&JUMP_KEY, &PAUSE_KEY, &START_KEY, &UP_KEY, &DOWN_KEY, &LEFT_KEY, &RIGHT_KEY};
    // The values differ from each other, as a shared key would fall back to its default on
    // reading. 48 is the character 0 and must still be written as the number 48, since just the
    // small letters go out as themselves.
    const int keyValues[] = {'a', 'z', -1, 48, SDLK_SPACE, SDLK_KP4, 9};
    int* buttons[] = {&JUMP_BUTTON, &PAUSE_BUTTON, &START_BUTTON, &UP_BUTTON, &DOWN_BUTTON, &LEFT_BUTTON,
                      &RIGHT_BUTTON};
    // The last four hold the hat directions in another order, each once, because a direction used
    // twice would not survive the reading.
    const int buttonValues[] = {11, 0, -1, 2, 8, 1, 4};
    for (int i = 0; i < 7; i++) {
        *keys[i] = keyValues[i];
        *buttons[i] = buttonValues[i];
    }
    mpFlags = MODPLUG_ENABLE_REVERB | MODPLUG_ENABLE_SURROUND;   // oversampling and noise reduction off
    mpResamplingMode = 3;
    // This and the values below lie inside the reader's limits, so the clamping leaves them alone:
    // the reverb delay of 120 lies between 40 and 200, for example.
    mpReverbDepth = 70;
    mpReverbDelay = 120;
    mpBassAmount = 55;
    mpBassRange = 30;
    mpSurroundDepth = 20;
    mpSurroundDelay = 12;
    ASSERT_EQ(dumpConfig(), 1);

    // The saved values are still in memory, so without this reset the checks below would pass even
    // if loadConfig read nothing.
    resetSettings();
    loadConfig();
    EXPECT_EQ(_mus_volume_100_, 35);
    EXPECT_EQ(_sfx_volume_100_, 0);
    const int keysBack[] = {'a', 'z', DEFAULT_START_KEY, 48, SDLK_SPACE, SDLK_KP4, 9};   // -1 was not taken
    for (int i = 0; i < 7; i++) EXPECT_EQ(*keys[i], keysBack[i]) << "key " << i;
    const int buttonsBack[] = {11, 0, DEFAULT_START_BUTTON, 2, 8, 1, 4};
    for (int i = 0; i < 7; i++) EXPECT_EQ(*buttons[i], buttonsBack[i]) << "button " << i;
    // Cleared bits are never cleared by reading, so the defaults come back.
    EXPECT_EQ(mpFlags, MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION | MODPLUG_ENABLE_REVERB |
                           MODPLUG_ENABLE_SURROUND);
    EXPECT_EQ(mpResamplingMode, 3);
    EXPECT_EQ(mpReverbDepth, 70);
    EXPECT_EQ(mpReverbDelay, 120);
    EXPECT_EQ(mpBassAmount, 55);
    EXPECT_EQ(mpBassRange, 30);
    EXPECT_EQ(mpSurroundDepth, 20);
    EXPECT_EQ(mpSurroundDelay, 12);
}

TEST_F(SettingsTest, DefaultFileReadsBackWithTheLowerLimits) {
    loadText(DEFAULT_FILE);
    EXPECT_EQ(JUMP_KEY, DEFAULT_JUMP_KEY);
    EXPECT_EQ(RIGHT_KEY, DEFAULT_RIGHT_KEY);
    // Written as 0 and raised to the lower limit on reading, so saving the start values and
    // loading them again does not give the same settings.
    EXPECT_EQ(mpReverbDelay, 40);
    EXPECT_EQ(mpBassRange, 10);
    EXPECT_EQ(mpSurroundDelay, 5);
    EXPECT_EQ(mpFlags, MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION);
}

// One text for the reader and the variables to check after it. A variable that is not listed goes
// unchecked, so with an empty list expectLoaded does no more than load.
struct LoadCase {
    const char* name;
    std::string text;
    std::vector<std::pair<int*, int>> expect;
};

const int FLAGS = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION;

// Some rules show best side by side. A volume outside 0 to 100 becomes 100 even from below (-5
// gives 100), while depths and amounts go to the nearer limit (-3 gives 0). A k_ value that is a
// single digit on the last byte is not found, but 55 there is, and so is 7 for mpSurroundDelay.
// The row that reads j_pause=x as 0 moves jump to 5, because 0 is jump's default and the two must
// not share.
const LoadCase loadCases[] = {
    {"letter key", "k_jump=a\n", {{&JUMP_KEY, 'a'}}},
    {"decimal key", "k_jump=306\n", {{&JUMP_KEY, 306}}},
    {"an unassigned key keeps its default", "k_jump=-1\nk_up=97\n", {{&JUMP_KEY, DEFAULT_JUMP_KEY}, {&UP_KEY, 97}}},
    {"upper-case letter reads as 0, which no key has", "k_jump=A\n", {{&JUMP_KEY, DEFAULT_JUMP_KEY}}},
    {"blanks and a plus sign", "k_jump= \t+42\n", {{&JUMP_KEY, 42}}},
    {"the music line and one key",
     "mus_volume=50\nk_start=13\n",
     {{&_mus_volume_100_, 50}, {&_sfx_volume_100_, DEFAULT_SFX_VOLUME_100}, {&JUMP_KEY, DEFAULT_JUMP_KEY},
      {&PAUSE_KEY, DEFAULT_PAUSE_KEY}, {&START_KEY, 13}, {&UP_KEY, DEFAULT_UP_KEY}, {&DOWN_KEY, DEFAULT_DOWN_KEY},
      {&LEFT_KEY, DEFAULT_LEFT_KEY}, {&RIGHT_KEY, DEFAULT_RIGHT_KEY},
      {&JUMP_BUTTON, DEFAULT_JUMP_BUTTON}, {&START_BUTTON, DEFAULT_START_BUTTON},
      {&RIGHT_BUTTON, DEFAULT_RIGHT_BUTTON}}},
    {"music above range", "mus_volume=150\n", {{&_mus_volume_100_, 100}}},
    {"music below range", "mus_volume=-5\n", {{&_mus_volume_100_, 100}}},
    {"effects at zero", "sfx_volume=0\n", {{&_sfx_volume_100_, 0}}},
    {"effects above range", "sfx_volume=101\n", {{&_sfx_volume_100_, 100}}},
    {"the last line wins", "mus_volume=20\nsfx_volume=9\nmus_volume=30\n", {{&_mus_volume_100_, 30},
                                                                            {&_sfx_volume_100_, 9}}},
    {"resampling out of range", "mpResamplingMode=7\n", {{&mpResamplingMode, 1}}},
    {"resampling in range", "mpResamplingMode=0\n", {{&mpResamplingMode, 0}}},
    {"reverb delay below", "mpReverbDelay=10\n", {{&mpReverbDelay, 40}}},
    {"reverb delay above", "mpReverbDelay=900\n", {{&mpReverbDelay, 200}}},
    {"bass range above", "mpBassRange=500\n", {{&mpBassRange, 100}}},
    {"depths clamped", "mpReverbDepth=101\nmpBassAmount=-3\nmpSurroundDepth=100\n",
     {{&mpReverbDepth, 100}, {&mpBassAmount, 0}, {&mpSurroundDepth, 100}}},
    {"surround delay on the last byte", "mpSurroundDelay=7", {{&mpSurroundDelay, 7}}},
    {"a flag at 0 clears nothing", "mpFlagsOVERSAMPLING=0\nmpFlagsNOISE_REDUCTION=0\n", {{&mpFlags, FLAGS}}},
    {"flags at 1 set their bits", "mpFlagsREVERB=1\nmpFlagsMEGABASS=1\nmpFlagsSURROUND=1\n",
     {{&mpFlags, FLAGS | MODPLUG_ENABLE_REVERB | MODPLUG_ENABLE_MEGABASS | MODPLUG_ENABLE_SURROUND}}},
    {"a flag other than 1 sets nothing", "mpFlagsREVERB=2\nmpFlagsSURROUND=-1\n", {{&mpFlags, FLAGS}}},
    {"key inside a longer word", "hook_jump=7\nxxj_left=2\nj_right=8\n",
     {{&JUMP_KEY, 7}, {&LEFT_BUTTON, 2}, {&RIGHT_BUTTON, 8}}},
    {"value on the last byte is not found", "k_up=1\nk_jump=5", {{&JUMP_KEY, DEFAULT_JUMP_KEY}, {&UP_KEY, 1}}},
    {"value just before the last byte", "k_jump=55", {{&JUMP_KEY, 55}}},
    {"button -1 keeps the default", "j_jump=-1\n", {{&JUMP_BUTTON, DEFAULT_JUMP_BUTTON}}},
    {"button without a number reads 0", "j_pause=x\nj_jump=5\n", {{&PAUSE_BUTTON, 0}, {&JUMP_BUTTON, 5}}},
    {"a later key replaces one until the button is found", "k_up=1\nk_up=2\nj_up=4\nk_up=3\nj_down=1\n",
     {{&UP_KEY, 2}, {&UP_BUTTON, 4}, {&DOWN_BUTTON, 1}}},
    {"digits beyond int saturate", "mus_volume=99999999999999999999\nmpBassAmount=-99999999999999999999\n",
     {{&_mus_volume_100_, 100}, {&mpBassAmount, 0}}},
    // 2^64 + 50 and 2^32 + 50: a reader that wrapped around would see 50.
    {"twenty digits do not wrap into range", "mus_volume=18446744073709551666\nk_jump=18446744073709551648\n",
     {{&_mus_volume_100_, 100}, {&JUMP_KEY, DEFAULT_JUMP_KEY}}},
    {"ten digits do not wrap into range", "mpBassAmount=4294967346\nmpReverbDepth=-4294967246\n",
     {{&mpBassAmount, 100}, {&mpReverbDepth, 0}}},
    {"a key with no value byte", "sfx_volume=", {{&_sfx_volume_100_, DEFAULT_SFX_VOLUME_100}}},
    {"an empty buffer changes nothing", "", {{&JUMP_KEY, DEFAULT_JUMP_KEY}, {&UP_KEY, DEFAULT_UP_KEY}}},
};

// Files that name no key at all must not lock the keyboard out: every key
// stays at its default, while the rest of the file still counts.
const LoadCase keylessFiles[] = {
    {"garbage", "garbage", {}},
    {"only the music line", "mus_volume=50\n", {{&_mus_volume_100_, 50}}},
    {"cut short before the keys", "mus_volume=100\nsfx_volume=15\nj_jump=2\nj_pause=3\n", {{&JUMP_BUTTON, 2}}},
    {"every key unassigned", "k_jump=-1\nk_pause=-1\nk_start=-1\nk_up=-1\nk_down=-1\nk_left=-1\nk_right=-1\n", {}},
    {"the one key on the last byte", "mus_volume=20\nk_jump=5", {{&_mus_volume_100_, 20}}},
};

// Reads the case's text over fresh settings and checks what it names.
void expectLoaded(const LoadCase& c) {
    // The rows of a table run inside one test, so what the last row loaded has to be cleared
    // first.
    resetSettings();
    loadText(c.text);
    for (auto [variable, value] : c.expect) EXPECT_EQ(*variable, value);
}

TEST_F(SettingsTest, ReaderCases) {
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.name);
        expectLoaded(c);
    }
}

TEST_F(SettingsTest, KeylessFileKeepsTheDefaultKeys) {
    for (const LoadCase& c : keylessFiles) {
        SCOPED_TRACE(c.name);
        expectLoaded(c);
        for (int i = 0; i < 7; i++) EXPECT_EQ(*controlfiles::keyControls[i], controlfiles::defaultKeys[i]) << i;
    }
}

TEST_F(SettingsTest, PartialSharedAndImpossibleControlsFallBackToTheirDefaults) {
    using namespace controlfiles;
    // In the row that puts jump on 273 and up on 274, up loses 274 to down and goes back to 273,
    // which jump then has to give up for 306. A true swap of 273 and 306 stays, as no key is used
    // twice.
    for (const ControlFile& c : controlFiles) {
        SCOPED_TRACE(c.name);
        resetSettings();
        loadText(c.text);
        for (int i = 0; i < 7; i++) {
            // D is -2, which no key or button uses, so it can stand for the default. Keys and
            // buttons are both checked in each row: a file with k_ lines alone must leave the pad
            // as it was.
            EXPECT_EQ(*keyControls[i], c.keys[i] == D ? defaultKeys[i] : c.keys[i]) << "key " << i;
            EXPECT_EQ(*buttonControls[i], c.buttons[i] == D ? defaultButtons[i] : c.buttons[i]) << "button " << i;
        }
    }
}

// saveCreate and saveWrite are function pointers that two tests below replace. Their first values
// are kept here, since a replacement left in place would make later saves in the same process
// fail.
int (*const realCreate)(const char*) = saveCreate;
ssize_t (*const realWrite)(int, const void*, size_t) = saveWrite;

// In a test directory holding an old settings file, blockWrite puts
// something in the way of the new one; the old file must survive.
void expectOldFileKept(const std::function<void()>& blockWrite) {
    std::ofstream("glimb3.cfg") << "mus_volume=42\n";
    blockWrite();
    _mus_volume_100_ = 77;
    EXPECT_EQ(dumpConfig(), 0);
    EXPECT_EQ(slurp("glimb3.cfg"), "mus_volume=42\n");
    EXPECT_EQ(_mus_volume_100_, 77);   // the settings stay in effect
}

TEST_F(SettingsTest, DirectoryOrFifoForTheSettingsChangesNothingAndIsNeverReplaced) {
    const std::function<void()> makers[] = {
        [] { std::filesystem::create_directory("glimb3.cfg"); },
        [] { mkfifo("glimb3.cfg", 0600); },   // opening it would wait for a writer forever
    };
    for (const auto& make : makers) {
        TempDir dir;
        make();
        // symlink_status looks at the entry itself and does not open it. The type is compared
        // again at the end because a rename can replace a fifo without an error.
        const auto type = std::filesystem::symlink_status("glimb3.cfg").type();
        resetSettings();
        loadConfig();
        EXPECT_EQ(_mus_volume_100_, DEFAULT_MUS_VOLUME_100);
        EXPECT_EQ(JUMP_KEY, DEFAULT_JUMP_KEY);
        EXPECT_EQ(dumpConfig(), 0);
        EXPECT_EQ(std::filesystem::symlink_status("glimb3.cfg").type(), type);
    }
}

// Damaged files (too large to be settings, or holding a NUL byte) are moved
// aside before the options can write over them, each earlier one moving on.
TEST_F(SettingsTest, DamagedFilesAreKeptAsNumberedBaks) {
    TempDir dir;
    std::string huge = "mus_volume=7\nk_jump=a\n";
    // One byte over the limit, with real settings at the front: had the file been read, the volume
    // would be 7.
    huge.resize(CONFIG_MAX_BYTES + 1, '\n');
    const std::string zeros = std::string("mus_volume=9\n") + std::string(20, '\0');
    std::ofstream("glimb3.cfg") << huge;
    loadConfig();
    EXPECT_EQ(_mus_volume_100_, DEFAULT_MUS_VOLUME_100) << "a file that large is not read";
    EXPECT_FALSE(std::filesystem::exists("glimb3.cfg"));
    std::ofstream("glimb3.cfg") << zeros;
    // The second damaged file takes the name .bak, and the first one moves on from .bak to .bak.1,
    // so the unnumbered one is the newest.
    loadConfig();
    EXPECT_EQ(_mus_volume_100_, 9) << "what the damaged file holds still counts";
    EXPECT_EQ(dumpConfig(), 1);
    EXPECT_EQ(slurp("glimb3.cfg.bak"), zeros);
    EXPECT_EQ(slurp("glimb3.cfg.bak.1"), huge);
    EXPECT_NE(slurp("glimb3.cfg").find("mus_volume=9\n"), std::string::npos);
}

// A file the player cannot read (mode 000, or another user's) may still
// hold their settings: the options never write over it.
TEST_F(SettingsTest, UnreadableFileIsNeverWrittenOver) {
    TempDir dir;
    std::ofstream("glimb3.cfg") << "mus_volume=42\n";
    chmod("glimb3.cfg", 0);
    // The directory is open to all users, so a refused save is due to the unreadable file and not
    // to a directory that takes no new files.
    chmod(".", 0777);
    // Root reads and writes files whatever their mode, so this part needs an ordinary user. The
    // result tells the failures apart: 1 if the file was read, 2 if the save went through.
    EXPECT_EQ(asUnprivileged([] {
                  resetSettings();
                  loadConfig();
                  if (_mus_volume_100_ != DEFAULT_MUS_VOLUME_100) return 1;
                  _mus_volume_100_ = 77;
                  return dumpConfig() == 0 ? 0 : 2;
              }),
              0);
    struct stat st;
    ASSERT_EQ(stat("glimb3.cfg", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0u);
    chmod("glimb3.cfg", 0600);
    EXPECT_EQ(slurp("glimb3.cfg"), "mus_volume=42\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(SettingsTest, TemporaryFileThatCannotBeCreatedLeavesTheOldFile) {
    TempDir dir;
    expectOldFileKept([] {
        saveCreate = [](const char*) {
            errno = EACCES;
            return -1;
        };
    });
    // Reached even after a failed check, as expectOldFileKept uses EXPECT and so does not return
    // early.
    saveCreate = realCreate;
}

TEST_F(SettingsTest, FullDiskLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    expectOldFileKept([] {
        // Here the temporary file does get created and the failure comes later, so there is
        // something to clean up. The return type is spelled out because -1 alone would make the
        // lambda return int, which does not fit saveWrite's type.
        saveWrite = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
    });
    saveWrite = realWrite;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(SettingsTest, ReadOnlyDirectoryLeavesTheOldFile) {
    TempDir dir;
    std::ofstream("glimb3.cfg") << "mus_volume=42\n";
    // The old file has to be written before this, since mode 0555 stops an ordinary user from
    // adding or renaming entries.
    chmod(".", 0555);
    EXPECT_EQ(asUnprivileged([] {
                  _mus_volume_100_ = 77;
                  if (dumpConfig() != 0) return 1;
                  return _mus_volume_100_ == 77 ? 0 : 2;   // the settings stay in effect
              }),
              0);
    chmod(".", 0755);
    EXPECT_EQ(slurp("glimb3.cfg"), "mus_volume=42\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

}  // namespace
