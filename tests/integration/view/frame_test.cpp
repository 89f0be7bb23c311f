// Whole frames: the bars, the status line, the order of the layers, the
// message rules of a level, the title, and presenting and pacing.
#include "view/frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "view_fixture.h"
#include "world/messages.h"

namespace {

// Composes whole frames with drawScreen and reads single pixels back, each picture being one flat
// colour that tells what was drawn there. The world is global state: ViewTest resets it before a
// test, so a test sets only what differs, while passes of a loop inherit what the pass before
// left. The text helpers probe one pixel of the first glyph, so they tell texts apart by length
// and first letter only. Darkening is judged at one background pixel near the top left corner,
// which has to stay free of tiles and sprites.
struct Frame : ViewTest {
    // The first pixel of a centred text's first glyph in the big font.
    bool bigTextAt(const char* text, int y) { return at(160 - 8 * (int)strlen(text) + 1, y + 1) == bigGlyphCode(text[0]); }
    // The background column behind screen x with the view at step, as drawn undarkened.
    Uint32 back(int x) { return backCode(((step >> 1) + x) % SCREEN_W); }
    bool isDarkened() { return at(2, 2) == darkened(back(2)); }
};

TEST_F(Frame, BarsShowTimeAndAirTruncated) {
    struct Case {
        int value, red;
    };
    // The filled width is value * 248 / 9000 rounded down: 4500 gives 124, and 36 gives 0.99, so
    // no bright column at all.
    for (Case c : {Case{9000, 248}, Case{4500, 124}, Case{36, 0}, Case{0, 0}}) {
        timeLeft = c.value;
        drawScreen(200, &figure, sessionOverlay(), 0);
        for (int x = 64; x < 312; x++) ASSERT_EQ(at(x, 198), x < 64 + c.red ? RED : DRED) << timeLeft << " x " << x;
        // Row 202 is the bar's last row and 203 is already outside it. With nothing filled, column
        // 64 shows the dark colour.
        EXPECT_EQ(at(64, 202), c.red > 0 ? RED : DRED);
        EXPECT_EQ(at(64, 203), BLACK);
        EXPECT_EQ(at(312, 198), BLACK);
    }
    // The same 248 columns stand for 620 units of air. At 619 the result is 247.6, so one missing
    // unit already darkens the last column.
    for (Case c : {Case{620, 248}, Case{619, 247}, Case{310, 124}}) {
        airLeft = c.value;
        drawScreen(200, &figure, sessionOverlay(), 0);
        for (int x = 64; x < 312; x++) ASSERT_EQ(at(x, 212), x < 64 + c.red ? BLUE : DBLUE) << airLeft << " x " << x;
        EXPECT_EQ(at(64, 207), BLACK);
    }
    EXPECT_EQ(at(5, 197), glyphCode(' '));   // " HURRY:"
    EXPECT_EQ(at(13, 197), glyphCode('H'));
    EXPECT_EQ(at(5, 207), glyphCode('O'));   // "OXYGEN:"
}

// Air goes on falling below 0 while a drowned figure stays in the water.
TEST_F(Frame, BarsOutOfRangeStayInsideTheBar) {
    struct Case {
        int time, air, red, blue;
    };
    // Unclamped, an air of -620 would give a width of -248 and a time of 20000 a width of 551, far
    // past the right end at 312. An air of -1 rounds to 0 by itself, so the larger negatives are
    // the real test.
    for (Case c : {Case{9000, -1, 248, 0}, Case{9000, -620, 248, 0}, Case{9000, -100000, 248, 0},
                   Case{-5, 620, 0, 248}, Case{20000, 2000, 248, 248}}) {
        timeLeft = c.time;
        airLeft = c.air;
        drawScreen(200, &figure, sessionOverlay(), 0);
        for (int x = 64; x < 312; x++) {
            ASSERT_EQ(at(x, 198), x < 64 + c.red ? RED : DRED) << c.time << " x " << x;
            ASSERT_EQ(at(x, 210), x < 64 + c.blue ? BLUE : DBLUE) << c.air << " x " << x;
        }
        // The gap between label and bar, then the margin to the right of it: a width that escaped
        // its range would colour one of these.
        for (int x : {60, 61, 62, 63, 312, 315, 319}) {
            EXPECT_EQ(at(x, 200), BLACK) << c.time << " x " << x;
            EXPECT_EQ(at(x, 210), BLACK) << c.air << " x " << x;
        }
        // A bar painted leftwards from 64 would run over this label.
        EXPECT_EQ(at(5, 207), glyphCode('O'));
    }
}

TEST_F(Frame, StatusLineNumbersAndIcons) {
    lives = 7;
    score = 123;
    stars = 2;
    level = 3;
    drawScreen(200, &figure, sessionOverlay(), 0);
    struct Cell {
        int x;
        Uint32 code;
    };
    // Left edges of the 16 pixel cells: icon 24, an X and lives as 07, icon 42 and the score as
    // 0123, icon 41 and stars as 02, icon 17 and the level as 03. The numbers are padded with
    // zeros to two or four digits.
    const Cell cells[] = {
        {16, blockCode(24)},     {40, bigGlyphCode('X')},  {64, bigGlyphCode('0')},  {80, bigGlyphCode('7')},
        {104, blockCode(42)},    {124, bigGlyphCode('0')}, {140, bigGlyphCode('1')}, {156, bigGlyphCode('2')},
        {172, bigGlyphCode('3')}, {196, blockCode(41)},    {216, bigGlyphCode('0')}, {232, bigGlyphCode('2')},
        {256, blockCode(17)},    {276, bigGlyphCode('0')}, {292, bigGlyphCode('3')},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(at(c.x, 216), c.code) << "x " << c.x;
        // Together with the check above this covers opposite corners, so a picture shifted by one
        // pixel in either direction fails.
        EXPECT_EQ(at(c.x + 15, 231), c.code) << "x " << c.x;
    }
    EXPECT_EQ(at(0, 216), BLACK);
    EXPECT_EQ(at(319, 239), BLACK);
}

TEST_F(Frame, RingIconFollowsTheRingsLeft) {
    struct Case {
        int stars, icon;
    };
    // Two or more stars keep icon 17, exactly one gives 18, and zero or less gives 19.
    for (Case c : {Case{5, 17}, Case{2, 17}, Case{1, 18}, Case{0, 19}, Case{-1, 19}}) {
        stars = c.stars;
        drawScreen(200, &figure, sessionOverlay(), 0);
        EXPECT_EQ(at(260, 220), blockCode(c.icon)) << "stars " << c.stars;
    }
    stars = 123;   // wider than its field: it grows to the left
    drawScreen(200, &figure, sessionOverlay(), 0);
    // Two digits start at 216, so a third begins at 200. That lies inside the icon drawn from 196
    // to 211, which the digit must cover.
    EXPECT_EQ(at(200, 216), bigGlyphCode('1'));
}

TEST_F(Frame, LayersStackInOrder) {
    // Each sprite overlaps the one before it by its left four pixels.
    loadMap({{}, {}, {0, 0, 0, 0, 0, 21}, {}, {0, 0, 0, 0, 0, 81}}, 0);
    // Tile 21 spans columns 32 to 47, and the sprites start at 36, 40, 44 and 56. Tile 81, of the
    // front layer, starts at 64, over the figure's right half.
    platforms[0] = {36, 80, 1};
    pcount = 1;
    monst[5] = Monster{40, 80, 1, 0, 0, 0, SKULL, 1, 1, 0};
    aos[3] = Anim{44, 80, 0, ANIM_KILLED, 1};
    figure.x = 56;
    figure.y = 80;
    figure.sprite = 3;
    figure.active = 1;
    drawScreen(181, &figure, sessionOverlay(), 0);
    // The probes sit one pixel inside a left edge, except 61, which lies past the animation's end
    // at 59 and before the front tile.
    EXPECT_EQ(at(33, 81), blockCode(21));
    EXPECT_EQ(at(37, 81), blockCode(66));
    EXPECT_EQ(at(41, 81), blockCode(121));
    EXPECT_EQ(at(45, 81), blockCode(death_dead[0]));
    EXPECT_EQ(at(61, 81), blockCode(3));
    EXPECT_EQ(at(65, 81), blockCode(81));
    drawScreen(180, &figure, sessionOverlay(), 0);   // the last frame of the level start
    // During the level start the figure is left out, so the dimmed background shows where it would
    // stand.
    EXPECT_EQ(at(61, 81), darkened(back(61)));
    // A figure with a death animation is not drawn itself, because the animation slot shows the
    // death in its place.
    figure.deathAnim = ANIM_KILLED;
    drawScreen(181, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(61, 81), back(61));
}

// The message rules, one frame each on a level.
struct Situation {
    const char* what;
    int frame;
    int lives;
    // These four are copied into a fresh Figure, while lives, message, paused, escape and workflow
    // go to globals.
    int active, dying, deathAnim, atClosedDoor;
    const char* message;
    int paused, escape, workflow;
    // Expected:
    bool darkened;
    const char* main;   // text at y 96, null for none
    bool doorHint;
};

constexpr const char* RUN = "GLIMB, RUN!";
constexpr const char* PAUSE = "-PAUSE-";
constexpr const char* FORGOT = "YOU FORGOT RINGS!";

// Texts blink in halves of 32 frames: 200 = 6 * 32 + 8 falls in a shown half, 224 = 7 * 32 in a
// hidden one. The darkening does not blink with them, and the closed door's text stays on at 232.
// Where conditions meet, pause and dying win over the door, and the quit question hides the death
// message but keeps the darkening.
const Situation situations[] = {
    {"level start", 0, 3, 1, 0, 0, 0, "", 0, 0, 0, true, RUN, false},
    {"level start, blink off", 32, 3, 1, 0, 0, 0, "", 0, 0, 0, true, nullptr, false},
    {"level start, last blink", 180, 3, 1, 0, 0, 0, "", 0, 0, 0, true, nullptr, false},
    {"playing", 181, 3, 1, 0, 0, 0, "", 0, 0, 0, false, nullptr, false},
    {"gone", 200, 3, 0, 0, 0, 0, "SQUASHED", 0, 0, 0, true, "SQUASHED", false},
    {"gone, blink off", 224, 3, 0, 0, 0, 0, "SQUASHED", 0, 0, 0, true, nullptr, false},
    {"dying on its own", 200, 3, 1, 1, 0, 0, "DROWNED", 0, 0, 0, true, "DROWNED", false},
    {"dying in an animation", 200, 3, 1, 1, ANIM_KILLED, 0, "EATEN", 0, 0, 0, false, "EATEN", false},
    {"last life gone", 200, 0, 0, 0, 0, 0, "SQUASHED", 0, 0, 0, false, nullptr, false},
    {"gone, message over the start", 20, 3, 0, 0, 0, 0, "SQUASHED", 0, 0, 0, true, "SQUASHED", false},
    {"paused", 200, 3, 1, 0, 0, 0, "", 1, 0, 2, true, PAUSE, false},
    {"paused at the door", 200, 3, 1, 0, 0, 1, "", 1, 0, 2, true, PAUSE, false},
    {"quit question after a death", 200, 3, 0, 0, 0, 0, "SQUASHED", 0, 1, 0, true, nullptr, false},
    {"at the closed door", 200, 3, 1, 0, 0, 1, "", 0, 0, 0, false, FORGOT, true},
    {"at the closed door, blink off", 232, 3, 1, 0, 0, 1, "", 0, 0, 0, false, FORGOT, true},
    {"at the closed door, dying", 200, 3, 1, 1, 0, 1, "SPIKED", 0, 0, 0, true, "SPIKED", false},
    {"hiscore entry", -1, 3, 0, 0, 0, 0, "SQUASHED", 1, 0, 2, false, nullptr, false},
};

TEST_F(Frame, MessagesOfALevel) {
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.what);
        lives = s.lives;
        // A fresh figure for each row, so that no flag of the row before carries over.
        figure = Figure{};
        figure.active = s.active;
        figure.dying = s.dying;
        figure.deathAnim = s.deathAnim;
        figure.atClosedDoor = s.atClosedDoor;
        figure.y = 300;   // below the view: the sprite never covers a checked pixel
        // An empty message must be copied too, or the text of the previous row would remain.
        snprintf(messageString, sizeof messageString, "%s", s.message);
        paused = s.paused;
        escape = s.escape;
        workflow = s.workflow;
        drawScreen(s.frame, &figure, sessionOverlay(), 0);
        EXPECT_EQ(isDarkened(), s.darkened);
        // All seven texts are probed, so a second message drawn along with the expected one is
        // caught. "-PAUSE-" and "DROWNED" both start at 160 - 56 = 104, and only their first glyph
        // tells them apart.
        for (const char* text : {RUN, PAUSE, FORGOT, "SQUASHED", "DROWNED", "EATEN", "SPIKED"})
            EXPECT_EQ(bigTextAt(text, 96), s.main && !strcmp(text, s.main)) << text;
        // The hint is in the small font: 28 glyphs of 8 pixels, centred, start at 160 - 112 = 48.
        EXPECT_EQ(at(160 - 4 * 28 + 1, 121) == glyphCode('G'), s.doorHint);   // "GO TO PAUSE MODE AND SUICIDE"
        EXPECT_EQ(at(17, 217), blockCode(24));   // the status line is always there
    }
}

TEST_F(Frame, PauseMenuBlinksTheSelectedItem) {
    paused = 1;
    // workflow counts the menu items from 1, so 2 selects "GO ON", the one item that vanishes at
    // frame 224.
    workflow = 2;
    figure.active = 1;
    for (int frame : {200, 224}) {
        drawScreen(frame, &figure, sessionOverlay(), 0);
        EXPECT_TRUE(bigTextAt("SUICIDE", 124));
        EXPECT_EQ(bigTextAt("GO ON", 142), frame == 200);
        EXPECT_TRUE(bigTextAt("EXIT", 160));
    }
}

struct Title : Frame {
    void SetUp() override {
        // Has to run first, because the base set-up puts level back to 1.
        Frame::SetUp();
        level = 0;
    }
};

TEST_F(Title, PromptLogoVersionAndNoStatus) {
    workflow = 0;
    drawScreen(0, &figure, sessionOverlay(), 0);
    EXPECT_TRUE(bigTextAt("PRESS START", 128));
    EXPECT_EQ(at(110, 44), LOGO_CODE);   // (320 - 100) / 2, (240 - 40) / 2 - 56
    EXPECT_EQ(at(209, 83), LOGO_CODE);
    // One pixel left of the logo and one above it, the background must be untouched.
    EXPECT_EQ(at(109, 44), back(109));
    EXPECT_EQ(at(110, 43), back(110));
    EXPECT_TRUE(bigTextAt(VERSION_LINE, 208));
    EXPECT_EQ(at(17, 217), BLACK);   // no status line
    EXPECT_EQ(at(300, 210), BLACK);   // no bars
    EXPECT_FALSE(isDarkened());
    drawScreen(32, &figure, sessionOverlay(), 0);
    EXPECT_FALSE(bigTextAt("PRESS START", 128));
}

TEST_F(Title, MenuBlinksTheSelectedItem) {
    const char* items[] = {"NEW GAME", "CONTINUE", "HISCORES", "OPTIONS", "EXIT"};
    workflow = 3;
    for (int frame : {0, 32}) {
        drawScreen(frame, &figure, sessionOverlay(), 0);
        // Item i is selected by workflow i + 1, so 3 blinks the item at index 2. Rows are 18
        // pixels apart.
        for (int i = 0; i < 5; i++) EXPECT_EQ(bigTextAt(items[i], 104 + 18 * i), i != 2 || frame == 0) << items[i];
        // "CONTINUE" covers this row as well but begins at column 96, so the probe at column 73
        // can only meet the prompt.
        EXPECT_FALSE(bigTextAt("PRESS START", 128));
    }
}

TEST_F(Title, OverlayOpenLeavesOnlyTheLevel) {
    // A negative workflow hides the logo, the version and the credits.
    workflow = -3;
    drawScreen(0, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(110, 44), back(110));
    EXPECT_FALSE(bigTextAt(VERSION_LINE, 208));
    EXPECT_EQ(at(1, 197), BLACK);   // no credits line
}

TEST_F(Title, CreditsLineScrollsByHalfPixels) {
    // The text needs at least 43 characters, since the check at the right edge reads index 42.
    scroller = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ";
    scrollidx = 2;
    scrolldx = 5;   // two pixels left
    drawScreen(0, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(0, 197), glyphCode('C'));
    EXPECT_EQ(at(5, 197), glyphCode('C'));
    // 5 half pixels round down to 2, so C covers -2 to 5 and D starts at 6.
    EXPECT_EQ(at(6, 197), glyphCode('D'));
    // 40 glyphs end at 320 - 2 = 318, so one more is needed to fill the last two columns.
    EXPECT_EQ(at(318, 197), glyphCode(scroller[2 + 40]));   // the 41st character is cut by the edge
    scrollidx = (int)strlen(scroller) - 1;
    drawScreen(0, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(0, 197), glyphCode('J'));
    EXPECT_EQ(at(8, 197), BLACK);
    scrollidx = 5000;   // past the text: nothing, and nothing read beyond it
    drawScreen(0, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(0, 197), BLACK);
    scroller = nullptr;   // the message table's own line
    scrollidx = 0;
    scrolldx = 0;
    drawScreen(0, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(0, 197), glyphCode(messageText(MSG_CREDITS)[0]));
}

TEST_F(Frame, NoBackgroundClearsEverythingToBlack) {
    freeSurface(background);
    // TearDown frees background again, so a pointer left dangling here would be freed twice.
    background = nullptr;
    drawScreen(200, &figure, sessionOverlay(), 0);
    // The fixture filled the screen with MARK, so black proves that the frame really cleared it.
    EXPECT_EQ(at(2, 2), BLACK);
    EXPECT_EQ(at(319, 191), BLACK);
    EXPECT_EQ(at(319, 239), BLACK);
}

TEST_F(Frame, BackgroundMovesAtHalfTheScroll) {
    loadMap(std::vector<std::vector<int>>(60), 0);
    // Set after loadMap, which overwrites step. The odd value shows the rounding: 101 >> 1 is 50.
    step = 101;
    drawScreen(200, &figure, sessionOverlay(), 0);
    EXPECT_EQ(at(0, 0), backCode(50));
    EXPECT_EQ(at(0, 192), BLACK);
}

TEST_F(Frame, PresentingAndPacing) {
    struct Case {
        int skip, present;
        bool drawn, paced;
    };
    // Drawing depends on skipFrame alone and pacing on the present argument alone, so all four
    // pairs are tried.
    for (Case c : {Case{0, 0, true, false}, Case{0, 1, true, true}, Case{1, 1, false, true}, Case{1, 0, false, false}}) {
        fillRect(screen, 0, 0, SCREEN_W, SCREEN_H, MARK);
        // Restarts the frame count in each pass; otherwise the last case would still see the 1
        // counted before it.
        initFPS();
        skipFrame = c.skip;
        drawScreen(200, &figure, sessionOverlay(), c.present);
        EXPECT_EQ(at(100, 100) != MARK, c.drawn) << c.skip << c.present;
        EXPECT_EQ(at(100, 230) != MARK, c.drawn) << c.skip << c.present;
        EXPECT_EQ(cntFrames, c.paced ? 1 : 0) << c.skip << c.present;
    }
}

}  // namespace
