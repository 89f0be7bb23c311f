// Text placement: each glyph of a test font is a solid colour of its own,
// so where a character landed can be read off the screen.
#include "gfx/font.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "gfx/image.h"
#include "sdlscreen.h"

namespace {

struct FontTest : SdlScreen {
    SDL_Surface** f8 = nullptr;
    SDL_Surface** f16 = nullptr;
    Uint32 glyphColour(int index) { return rgb(100, index * 4, 50); }   // green tells them apart, even in 565
    SDL_Surface** makeFont(int cell) {
        // 16 x 4 cells: the space to "_"
        SDL_Surface* sheet = createImage(16 * cell, 4 * cell, false);
        for (int i = 0; i < 64; i++) fillRect(sheet, (i % 16) * cell, (i / 16) * cell, cell, cell, glyphColour(i));
        SDL_Surface** f = createFont(sheet, cell, cell);
        freeSurface(sheet);
        return f;
    }
    void SetUp() override {
        SdlScreen::SetUp();
        f8 = makeFont(8);
        f16 = makeFont(16);
        clear();
    }
    void TearDown() override {
        font = f8;
        fontbig = f16;
        destroyFonts();
        SdlScreen::TearDown();
    }
    void clear() { fillRect(screen, 0, 0, 320, 240, BLACK); }
    // The character drawn with its top-left at (x, y), or 0 for none.
    char charAt(int x, int y) {
        Uint32 v = pixel(screen, x, y);
        for (int i = 0; i < 64; i++)
            if (v == glyphColour(i)) return (char)(32 + i);
        return 0;
    }
};

TEST_F(FontTest, CutsTheSheetRowByRow) {
    int n = 0;
    while (f8[n]) n++;
    EXPECT_EQ(n, 64);
    EXPECT_EQ(f8[33]->w, 8);
    drawTextAt(screen, "A0_", 10, 20, f8);
    EXPECT_EQ(charAt(10, 20), 'A');
    EXPECT_EQ(charAt(18, 27), '0');
    EXPECT_EQ(charAt(26, 20), '_');
    EXPECT_EQ(charAt(34, 20), 0);
}

TEST_F(FontTest, AlignmentOfTheTextOperations) {
    drawTextCenterAt(screen, "HELLO", 100, f16);
    EXPECT_EQ(charAt(120, 100), 'H');
    EXPECT_EQ(charAt(119, 100), 0);
    EXPECT_EQ(charAt(184, 100), 'O');
    clear();
    drawTextRightAt(screen, "ABCD", 320, 0, f8);
    EXPECT_EQ(charAt(288, 0), 'A');
    EXPECT_EQ(charAt(312, 0), 'D');
    clear();
    drawTextNAt(screen, "ABCDEF", 2, 0, 0, f8);
    EXPECT_EQ(charAt(8, 0), 'B');
    EXPECT_EQ(charAt(16, 0), 0);
    clear();
    drawTextNAt(screen, "AB", 9, 0, 0, f8);
    EXPECT_EQ(charAt(8, 0), 'B');
    drawTextNAt(screen, "ZZ", 0, 0, 0, f8);
    EXPECT_EQ(charAt(0, 0), 'A');   // n = 0 draws nothing
    clear();
    drawTextCenterAt(screen, "", 0, f8);
    drawTextAt(screen, "\x01" "A", 0, 0, f8);   // below the space: no glyph, the pen still moves
    EXPECT_EQ(charAt(0, 0), 0);
    EXPECT_EQ(charAt(8, 0), 'A');
}

TEST_F(FontTest, FirstGlyphAWholeWidthLeftIsSkipped) {
    drawTextAt(screen, "AB", -8, 0, f8);
    EXPECT_EQ(charAt(0, 0), 'B');
    clear();
    drawTextAt(screen, "AB", -7, 0, f8);   // partly visible: clipped, not skipped
    EXPECT_EQ(charAt(0, 0), 'A');
    EXPECT_EQ(charAt(1, 0), 'B');
}

TEST_F(FontTest, NumbersInTheirField) {
    struct Case {
        int value, digits, zeroPad;
        const char* shown;
        int startCell;   // cells right of x where the text starts
    } cases[] = {
        {7, 2, 1, "07", 0}, {7, 2, 0, "7", 1}, {12345, 4, 1, "12345", -1}, {-5, 2, 1, "-5", 0},
        {42, 0, 1, "42", 0}, {3, 12, 1, "000000003", 0},   // at most 8 zeros from x, the 3 in cell 11
    };
    for (const Case& c : cases) {
        clear();
        drawNumberAt(screen, c.value, 80, 50, c.digits, c.zeroPad, f8);
        std::string seen;
        for (int cell = -2; cell < 14; cell++) {
            char ch = charAt(80 + cell * 8, 50);
            if (ch) {
                if (seen.empty()) {
                    EXPECT_EQ(cell, c.startCell) << c.value;
                }
                seen += ch;
            }
        }
        EXPECT_EQ(seen, c.shown) << c.value << " digits " << c.digits;
    }
}

}  // namespace

// Out of memory halfway through a sheet: a font with a glyph missing would
// draw every later character with the picture of the next one, so there
// is no font at all. The child process runs with its address space capped
// just above what it uses, so the big glyphs stop fitting partway.
TEST_F(FontTest, AGlyphThatCannotBeMadeFailsTheWholeFont) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an uncapped address space";
#else
    if (G3_EMULATED) GTEST_SKIP() << "the emulator ignores limits on the address space";
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    const int cell = 256;   // 128 KB a glyph at 16 bits: each one its own mapping
    SDL_Surface* sheet = createImage(16 * cell, 4 * cell, false);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EXIT(
        {
            long pages = 0;
            FILE* statm = fopen("/proc/self/statm", "r");
            if (!statm || fscanf(statm, "%ld", &pages) != 1) exit(3);
            fclose(statm);
            rlimit cap{};
            cap.rlim_cur = cap.rlim_max = (rlim_t)pages * sysconf(_SC_PAGESIZE) + (2u << 20);
            setrlimit(RLIMIT_AS, &cap);
            SDL_Surface** f = createFont(sheet, cell, cell);
            exit(f == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    freeSurface(sheet);
#endif
}
