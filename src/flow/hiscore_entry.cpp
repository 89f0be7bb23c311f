// Hiscore name entry. Held keys act, not releases, so a key held down
// repeats every NAME_REPEAT + 1 frames.
#include "flow/hiscore_entry.h"

#include <cstring>

#include "flow/flags.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "input/input.h"
#include "save/hiscores.h"
#include "sys/clock.h"
#include "sys/fps.h"
#include "view/frame.h"
#include "world/messages.h"
#include "world/state.h"

static_assert(NAME_LENGTH == HISCORE_NAME);

static constexpr char UNREACHED = '.';

void startNameEntry(NameEntry* e) {
    // The literal is eight characters plus its terminator, so the nine bytes copied leave the name
    // a valid string; the cursor row below works the same way.
    std::memcpy(e->name, "A.......", sizeof e->name);
    std::memcpy(e->cursor, "-       ", sizeof e->cursor);
    e->position = 0;
    e->countdown = 0;
}

// The alphabet as a ring: A .. Z, then the space, then A again.
static char nextChar(char c) { return c == 'Z' ? ' ' : c == ' ' ? 'A' : c + 1; }
// Neither step function handles '.', and neither has to: a position gets its 'A' before up or down
// can act on it.
static char previousChar(char c) { return c == 'A' ? ' ' : c == ' ' ? 'Z' : c - 1; }

static void moveCursor(NameEntry* e, int to) {
    e->cursor[e->position] = ' ';
    e->position = to;
    // At NAME_LENGTH the dash is left out, because that index holds the row's terminator.
    if (to < NAME_LENGTH) e->cursor[to] = '-';
}

int nameEntryKeys(NameEntry* e, int held) {
    // Needs position below NAME_LENGTH; once 1 has been returned, this would point at the
    // terminator.
    char* c = &e->name[e->position];
    if (held & HELD_DOWN) {
        *c = previousChar(*c);
    } else if (held & HELD_UP) {
        *c = nextChar(*c);
    } else if ((held & HELD_LEFT) && e->position > 0) {
        moveCursor(e, e->position - 1);
    } else if (held & (HELD_RIGHT | HELD_JUMP | HELD_PAUSE)) {
        moveCursor(e, e->position + 1);
        if (e->position == NAME_LENGTH) return 1;
        // Only an untouched position becomes 'A', so going back and forth keeps the letters
        // already chosen.
        if (e->name[e->position] == UNREACHED) e->name[e->position] = 'A';
    } else {
        return 0;
    }
    e->countdown = NAME_REPEAT;
    return 0;
}

void endNameEntry(NameEntry* e) {
    // The character under the cursor stays and everything after it is dropped: "ABC....." at
    // position 2 becomes "ABC", but moved back to position 0 it becomes "A".
    if (e->position < NAME_LENGTH) e->name[e->position + 1] = '\0';
}

static void drawEntry(const NameEntry* e) {
    darken();
    drawTextCenterAt(screen, messageText(MSG_ENTER_NAME), 96, fontbig);
    drawTextCenterAt(screen, e->name, 136, fontbig);
    drawTextCenterAt(screen, e->cursor, 148, fontbig);
}

// One paced frame; 1 when the name is complete.
static int entryFrame(NameEntry* e, const Figure* figure) {
    // Keys are not even polled while the countdown runs.
    if (e->countdown) {
        e->countdown--;
    } else {
        pollKeys(-1, 0);
        if (nameEntryKeys(e, lastKey)) return 1;
    }
    drawScreen(-1, figure, sessionOverlay(), 0);
    if (!skipFrame) {
        drawEntry(e);
        flipScreen();
    }
    controlFPS();
    return 0;
}

int checkHiscore(const Figure* figure) {
    hsRank = -1;
    // A tie with the last entry does not qualify.
    if (score <= hiscores[HISCORE_COUNT - 1].score) return -1;
    NameEntry entry;
    startNameEntry(&entry);
    initFPS();
    int complete = 0;
    while (!space && !complete) complete = entryFrame(&entry, figure);
    // Waits for the key that ended the entry to come up, so the next screen does not start with it
    // held.
    while (space) {
        pollKeys(-1, 0);
        clockDelay(POLL_MS);
    }
    endNameEntry(&entry);
    initFPS();
    return saveHiscores(score, entry.name);
}
