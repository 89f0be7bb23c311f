// Reading and writing the settings file. The reader is tolerant: a key
// counts wherever it starts, even inside a longer word, a value reads like
// atoi but stops at the end of the data, and every value is brought into
// its range. The writer goes through a temporary file in the same
// directory, so a crash or a full disk leaves the old file as it was.
#include "input/settings.h"

#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <span>

#include "audio/music.h"
#include "audio/sound.h"
#include "input/input.h"
#include "res/files.h"
#include "res/safefile.h"

// One control as the file names it: its keyboard key and its joystick
// side, with the defaults that stand in for what the file lacks. The hat
// directions are single hat bits; the buttons are SDL's button numbers.
struct ControlLine {
    const char* name;
    int* key;
    int* button;
    int defaultKey;
    int defaultButton;
    bool hat;   // the joystick side is a hat direction
};

static const std::array<ControlLine, 7> controlLines = {{
    {"jump", &JUMP_KEY, &JUMP_BUTTON, DEFAULT_JUMP_KEY, DEFAULT_JUMP_BUTTON, false},
    {"pause", &PAUSE_KEY, &PAUSE_BUTTON, DEFAULT_PAUSE_KEY, DEFAULT_PAUSE_BUTTON, false},
    {"start", &START_KEY, &START_BUTTON, DEFAULT_START_KEY, DEFAULT_START_BUTTON, false},
    {"up", &UP_KEY, &UP_BUTTON, DEFAULT_UP_KEY, DEFAULT_UP_BUTTON, true},
    {"down", &DOWN_KEY, &DOWN_BUTTON, DEFAULT_DOWN_KEY, DEFAULT_DOWN_BUTTON, true},
    {"left", &LEFT_KEY, &LEFT_BUTTON, DEFAULT_LEFT_KEY, DEFAULT_LEFT_BUTTON, true},
    {"right", &RIGHT_KEY, &RIGHT_BUTTON, DEFAULT_RIGHT_KEY, DEFAULT_RIGHT_BUTTON, true},
}};
constexpr int MAX_BUTTON = 255;   // SDL numbers buttons in a byte

enum ValueRule {
    IN_RANGE_OR,   // lo..hi, anything else gives fallback
    CLAMPED,       // brought into lo..hi
    FLAG,          // 1 sets the bit; nothing ever clears it
};

// One volume or mixer line: the key with its equals sign and what it sets.
struct ValueLine {
    const char* key;
    int* value;
    ValueRule rule;
    int lo, hi;
    int fallback;   // IN_RANGE_OR: the value for anything outside; FLAG: the bit
};

static const std::array<ValueLine, 2> volumeLines = {{
    {"mus_volume=", &_mus_volume_100_, IN_RANGE_OR, 0, 100, 100},
    {"sfx_volume=", &_sfx_volume_100_, IN_RANGE_OR, 0, 100, 100},
}};

// In the order the writer puts them after the controls.
static const std::array<ValueLine, 12> mixerLines = {{
    {"mpFlagsOVERSAMPLING=", &mpFlags, FLAG, 0, 0, MODPLUG_ENABLE_OVERSAMPLING},
    {"mpResamplingMode=", &mpResamplingMode, IN_RANGE_OR, 0, 3, MODPLUG_RESAMPLE_LINEAR},
    {"mpFlagsNOISE_REDUCTION=", &mpFlags, FLAG, 0, 0, MODPLUG_ENABLE_NOISE_REDUCTION},
    {"mpFlagsREVERB=", &mpFlags, FLAG, 0, 0, MODPLUG_ENABLE_REVERB},
    {"mpReverbDepth=", &mpReverbDepth, CLAMPED, 0, 100, 0},
    {"mpReverbDelay=", &mpReverbDelay, CLAMPED, 40, 200, 0},
    {"mpFlagsMEGABASS=", &mpFlags, FLAG, 0, 0, MODPLUG_ENABLE_MEGABASS},
    {"mpBassAmount=", &mpBassAmount, CLAMPED, 0, 100, 0},
    {"mpBassRange=", &mpBassRange, CLAMPED, 10, 100, 0},
    {"mpFlagsSURROUND=", &mpFlags, FLAG, 0, 0, MODPLUG_ENABLE_SURROUND},
    {"mpSurroundDepth=", &mpSurroundDepth, CLAMPED, 0, 100, 0},
    {"mpSurroundDelay=", &mpSurroundDelay, CLAMPED, 5, 40, 0},
}};
static_assert(MODPLUG_ENABLE_OVERSAMPLING == 1 && MODPLUG_ENABLE_NOISE_REDUCTION == 2 &&
              MODPLUG_ENABLE_REVERB == 4 && MODPLUG_ENABLE_MEGABASS == 8 && MODPLUG_ENABLE_SURROUND == 16);

// 1 when key starts at p and its value's first byte is inside the data.
static int keyAt(const unsigned char* data, long size, long p, const char* key) {
    long n = (long)strlen(key);
    return p + n < size && memcmp(data + p, key, n) == 0;
}

// The number at p as atoi reads it (blanks, a sign, digits), stopping at
// the end of the data; too many digits saturate instead of overflowing.
static int numberAt(const unsigned char* data, long size, long p) {
    while (p < size && (data[p] == ' ' || (data[p] >= '\t' && data[p] <= '\r'))) p++;
    int negative = p < size && data[p] == '-';
    if (p < size && (data[p] == '-' || data[p] == '+')) p++;
    long long n = 0;
    for (; p < size && data[p] >= '0' && data[p] <= '9'; p++) {
        n = n * 10 + (data[p] - '0');
        if (n > (long long)INT_MAX + 1) n = (long long)INT_MAX + 1;
    }
    if (negative) return (int)-n;
    return n > INT_MAX ? INT_MAX : (int)n;
}

static void applyValue(const ValueLine& line, int v) {
    switch (line.rule) {
    case IN_RANGE_OR: *line.value = v >= line.lo && v <= line.hi ? v : line.fallback; break;
    case CLAMPED: *line.value = v < line.lo ? line.lo : v > line.hi ? line.hi : v; break;
    case FLAG:
        if (v == 1) *line.value |= line.fallback;
        break;
    }
}

// A control's key and joystick side as a file gives them.
struct Control {
    int key;
    int button;
};

// Reads one control's k_ and j_ lines; a value the data lacks reads -1. A
// later line replaces an earlier one until both values are found; then
// the scan stops.
static Control readControl(const unsigned char* data, long size, const ControlLine& line) {
    char keyKey[16], buttonKey[16];
    long m = snprintf(keyKey, sizeof keyKey, "k_%s=", line.name);
    snprintf(buttonKey, sizeof buttonKey, "j_%s=", line.name);
    Control c = {-1, -1};
    // The value's first byte is never the file's last one.
    for (long p = 0; p + m + 1 < size && (c.key < 0 || c.button < 0); p++) {
        if (memcmp(data + p, keyKey, m) == 0) {
            unsigned char v = data[p + m];
            c.key = v >= 'a' && v <= 'z' ? v : numberAt(data, size, p + m);
        } else if (memcmp(data + p, buttonKey, m) == 0) {
            c.button = numberAt(data, size, p + m);
        }
    }
    return c;
}

static bool possibleKey(int key) { return key > 0 && key < SDLK_LAST; }

static bool possibleButton(const ControlLine& line, int button) {
    if (line.hat)
        return button == SDL_HAT_UP || button == SDL_HAT_RIGHT || button == SDL_HAT_DOWN || button == SDL_HAT_LEFT;
    return button >= 0 && button <= MAX_BUTTON;
}

using ControlSet = std::array<Control, controlLines.size()>;

// The key (or joystick side) of control i is taken by another control of
// the same kind. Keys are one kind; buttons and hat directions are two more.
static bool clashes(const ControlSet& set, size_t i, int Control::*side) {
    for (size_t j = 0; j < set.size(); j++)
        if (j != i && set[j].*side == set[i].*side &&
            (side == &Control::key || controlLines[j].hat == controlLines[i].hat))
            return true;
    return false;
}

// Every control in a clash goes back to its default until none is left.
// The defaults are all different, so each round settles at least one
// control and seven rounds always suffice.
static void settleClashes(ControlSet& set, int Control::*side, int ControlLine::*fallback) {
    for (bool changed = true; changed;) {
        changed = false;
        std::array<bool, controlLines.size()> clash{};
        for (size_t i = 0; i < set.size(); i++) clash[i] = clashes(set, i, side);
        for (size_t i = 0; i < set.size(); i++) {
            if (clash[i] && set[i].*side != controlLines[i].*fallback) {
                set[i].*side = controlLines[i].*fallback;
                changed = true;
            }
        }
    }
}

// The file's controls are a candidate set: what it lacks, or gives a value
// no key or button can have, stays at the default, and controls that
// would share a key or a button get their defaults back, as the options
// menu would never let them share one. A player's own file can then never
// leave a control out of reach.
static void readControls(const unsigned char* data, long size) {
    ControlSet set;
    for (size_t i = 0; i < controlLines.size(); i++) {
        const ControlLine& line = controlLines[i];
        Control c = readControl(data, size, line);
        set[i].key = possibleKey(c.key) ? c.key : line.defaultKey;
        set[i].button = possibleButton(line, c.button) ? c.button : line.defaultButton;
    }
    settleClashes(set, &Control::key, &ControlLine::defaultKey);
    settleClashes(set, &Control::button, &ControlLine::defaultButton);
    for (size_t i = 0; i < controlLines.size(); i++) {
        *controlLines[i].key = set[i].key;
        *controlLines[i].button = set[i].button;
    }
}

static void readLinesAt(const unsigned char* data, long size, long p, std::span<const ValueLine> lines) {
    for (const ValueLine& line : lines)
        if (keyAt(data, size, p, line.key)) applyValue(line, numberAt(data, size, p + (long)strlen(line.key)));
}

// No key is a prefix of another, so at most one line matches at an offset
// and the order of the tables does not matter; the last line in the file wins.
static void readValues(const unsigned char* data, long size) {
    for (long p = 0; p < size - 9; p++) {
        readLinesAt(data, size, p, volumeLines);
        readLinesAt(data, size, p, mixerLines);
    }
}

void loadConfig(const unsigned char* data, long size) {
    if (!data || size <= 0) return;
    readControls(data, size);
    readValues(data, size);
}

int settingsLocked = 0;

// The file is moved aside to ./glimb3.cfg.bak before anything can write
// over it; when it cannot be moved, nothing writes over it.
static void keepDamagedFile(const char* path) {
    if (keepAside(path) != 0) settingsLocked = 1;
}

void loadConfig() {
    char path[FNAME_BUF_SIZE];
    snprintf(path, sizeof path, "%s", filename(nullptr, "glimb3", "cfg"));
    settingsLocked = 0;
    struct stat st;
    int kind = pathKind(path);
    if (kind == PATH_NONE) return;
    // A directory, a FIFO or a file that cannot be read may still hold the
    // player's settings: never written over.
    if (kind == PATH_OTHER || stat(path, &st) != 0) {
        settingsLocked = 1;
        return;
    }
    if (st.st_size == 0) return;
    if (st.st_size > CONFIG_MAX_BYTES) {
        keepDamagedFile(path);
        return;
    }
    long size = 0;
    unsigned char* data = loadBINFile(path, &size, CONFIG_MAX_BYTES);
    if (!data) {
        settingsLocked = 1;
        return;
    }
    loadConfig(data, size);
    // The game writes text only; a NUL byte is damage (a crash that left
    // zeros). What the reader found still counts.
    if (memchr(data, 0, (size_t)size)) keepDamagedFile(path);
    free(data);
}

void dumpKey(const char* name, int value, FILE* file) {
    if (value >= 'a' && value <= 'z')
        fprintf(file, "k_%s=%c\n", name, value);
    else
        fprintf(file, "k_%s=%d\n", name, value);
}

static void writeValue(const ValueLine& line, FILE* file) {
    int v = *line.value;
    if (line.rule == FLAG) v = (v & line.fallback) ? 1 : 0;
    fprintf(file, "%s%d\n", line.key, v);
}

static void writeSettings(FILE* file) {
    for (const ValueLine& line : volumeLines) writeValue(line, file);
    for (const ControlLine& control : controlLines) fprintf(file, "j_%s=%d\n", control.name, *control.button);
    for (const ControlLine& control : controlLines) dumpKey(control.name, *control.key, file);
    for (const ValueLine& line : mixerLines) writeValue(line, file);
}

int dumpConfig() {
    if (settingsLocked) return 0;
    // The lines are gathered in memory so the file is replaced in one step.
    char* text = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&text, &size);
    if (!file) return 0;
    writeSettings(file);
    int ok = !ferror(file);
    if (fclose(file) != 0) ok = 0;
    ok = ok && writeFileSafely(filename(nullptr, "glimb3", "cfg"), text, (long)size) == 0;
    free(text);
    return ok;
}
