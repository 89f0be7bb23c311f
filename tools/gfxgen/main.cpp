// gfxgen: turns assets/gfx into the game's pictures.
//   gfxgen build ASSETDIR OUTDIR          writes every BMP entry of gfx.zda
//   gfxgen sheet BLOCKS FONT OUT          the contact sheet of the 240 blocks,
//                                         enlarged and labelled with their ids
//   gfxgen mockup BLOCKS BACK FONTBIG OUT a made-up game screen, to judge how
//                                         the pieces read together
//   gfxgen icon BLOCKS SIZE OUT.png       the desktop icon, SIZE pixels square
//   gfxgen icon BLOCKS scalable OUT.svg   the desktop icon as SVG
#include "art.h"
#include "fonts.h"
#include "icon.h"
#include "scenes.h"
#include "sheet.h"
#include "tile_ids.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Returns the exit status, so a caller can report and leave with a single return statement.
int fail(const std::string& message) {
    fprintf(stderr, "gfxgen: %s\n", message.c_str());
    return 1;
}

// Works in order of dependence: palette, art and glyphs, block sheet, fonts, scenes, and only then
// the files. Nothing is written until everything has been drawn.
int build(const std::string& assets, const std::string& out) {
    Palette pal;
    ArtSet art;
    GlyphSet glyphs;
    std::string err;
    if (!loadPalette(assets + "/palette.txt", pal, err)) return fail(err);
    // Has to come before the drawing below, which asks for colours by name.
    usePalette(pal);
    // Both art files go into the same set. The chain stops at the first failure, so err holds that
    // file's message.
    if (!loadArt(assets + "/tiles.txt", pal, art, err) || !loadArt(assets + "/figures.txt", pal, art, err) ||
        !loadGlyphs(assets + "/font.txt", glyphs, err))
        return fail(err);
    Image blocks;
    if (!buildBlocks(art, blocks, err)) {
        // Printed as it stands, without the prefix and line end that fail() adds.
        fputs(err.c_str(), stderr);
        return 1;
    }
    Image small = smallFontSheet(glyphs), big = bigFontSheet(glyphs);
    // The kit holds pointers to these locals, so they must be complete before the call and stay
    // alive during it.
    std::map<std::string, Image> all = drawScenes(SceneKit{&art, &glyphs, &blocks, &small, &big});
    // Assigning by key replaces a scene of the same name, so a scene should not be called blocks,
    // font or fontbig.
    all["blocks"] = blocks;
    all["font"] = small;
    all["fontbig"] = big;
    // The key becomes the file name. A failed write ends the run, and the files written before it
    // stay in place.
    for (const auto& [name, img] : all)
        if (!writeBMP(out + "/" + name + ".bmp", img)) return fail("cannot write " + out + "/" + name + ".bmp");
    return 0;
}

// Each block enlarged 3x on a checkerboard (so see-through pixels show) with
// its id underneath, 20 to a row like the sheet itself.
int contactSheet(const std::string& blocksPath, const std::string& fontPath, const std::string& out) {
    Image blocks, font;
    std::string err;
    if (!readBMP(blocksPath, blocks, err) || !readBMP(fontPath, font, err)) return fail(err);
    // 20 columns and 12 rows of 16 pixels, the area the loop below reads for the 240 ids.
    if (blocks.w < 320 || blocks.h < 192) return fail(blocksPath + " is smaller than 320x192");
    // A cell is 54x62: the 48-pixel picture, 6 pixels between columns, and 14 below it for the
    // 8-pixel label and its spacing.
    constexpr int zoom = 3, cellW = 16 * zoom + 6, cellH = 16 * zoom + 14;
    Image sheetImg(20 * cellW + 4, 12 * cellH + 4, Rgb{36, 36, 44});
    for (int id = 0; id < BLOCK_IDS; id++) {
        // Id 47 is in column 7 of row 2, so its picture starts at x = 4 + 7 * 54 = 382 and y = 4 +
        // 2 * 62 = 128.
        int x0 = 4 + id % 20 * cellW, y0 = 4 + id / 20 * cellH;
        for (int y = 0; y < 16 * zoom; y++)
            for (int x = 0; x < 16 * zoom; x++) {
                // Dividing by the zoom repeats each source pixel three times in both directions.
                Rgb p = blocks.get(id % 20 * 16 + x / zoom, id / 20 * 16 + y / zoom);
                // The squares are 6 pixels wide, two source pixels at this zoom.
                if (p == KEY) p = ((x / 6 + y / 6) % 2) ? Rgb{90, 90, 100} : Rgb{120, 120, 130};
                sheetImg.set(x0 + x, y0 + y, p);
            }
        drawText(sheetImg, font, 8, std::to_string(id), x0, y0 + 16 * zoom + 2);
    }
    if (!writeBMP(out, sheetImg)) return fail("cannot write " + out);
    return 0;
}

// A small level with one of everything in front of the background, and the
// status line under it, laid out as the game view draws them.
int mockup(const std::string& blocksPath, const std::string& backPath, const std::string& bigPath,
           const std::string& out) {
    Image blocks, back, big;
    std::string err;
    if (!readBMP(blocksPath, blocks, err) || !readBMP(backPath, back, err) || !readBMP(bigPath, big, err))
        return fail(err);
    // 12 rows of 20 characters, one per 16-pixel cell, which fill the upper 320x192 of the screen.
    // A row must keep its 20 characters, as the loops read them all.
    static const char* map[12] = {
        "....................",
        "....................",
        "..........ab........",
        "......r...cd........",
        ".....SSSS.SSS.......",
        "....................",
        "..........%.....Cc..",
        "...s..............EF",
        "..qqq.......o.....GH",
        "......,;,;.TTTT.,.^.",
        "GGGGGGwwwwGGGGGGGGGG",
        "DDDDDDvvvvDDDDDDDDDD"};
    // Characters without a case, such as the dot, give EMPTY.
    auto idOf = [](char c) {
        switch (c) {
            case 'G': return SOLID; case 'D': return EARTH; case 'S': return STONE; case 'q': return BRICK;
            case 'T': return CAPPED_BRICK; case 'w': return WATER_LEFT; case 'v': return WATER; case 'r': return RING;
            case 'a': return CANOPY; case 'b': return CANOPY + 2; case 'c': return TRUNK; case 'd': return TRUNK;
            case 'E': return DOOR_CLOSED_TL; case 'F': return DOOR_CLOSED_TR; case 'H': return DOOR_CLOSED_BR;
            case '^': return SPIKES; case 'o': return MINE_FIRST_IMAGE; case '%': return BUMP; case 's': return PUSH_BLOCK;
            case 'C': return CLOUD_LEFT; case ',': return GRASS_TIPS; case ';': return TALL_GRASS; default: return EMPTY;
        }
    };
    Image screen(320, 240, Rgb{0, 0, 0});
    int step = 40;
    // The backdrop is offset by half the step and repeats sideways if it is narrower than the
    // screen. If it is lower than 192 rows, the rest stays black.
    for (int x = 0; x < 320; x++)
        for (int y = 0; y < 192 && y < back.h; y++) screen.set(x, y, back.get((x + step / 2) % back.w, y));
    auto draw = [&](int id, int x, int y) { blit(screen, crop(blocks, id % 20 * 16, id / 20 * 16, 16, 16), x, y); };
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 20; c++) {
            char ch = map[r][c];
            // Water alternates between two neighbouring ids by column. The G in row 8 is the
            // door's lower left corner, since that letter otherwise means solid ground. Grass is
            // left for a later pass.
            if (ch == 'w') draw(WATER_LEFT + c % 2, c * 16, r * 16);
            else if (ch == 'G' && c >= 18 && r == 8) draw(DOOR_CLOSED_BL, c * 16, r * 16);
            else if (ch != ',' && ch != ';' && idOf(ch)) draw(idOf(ch), c * 16, r * 16);
        }
    // Positions are column and row times 16. Row 9 is the one just above the ground, so the
    // figures placed there stand on it.
    draw(FIGURE_STAND_RIGHT, 3 * 16, 9 * 16);
    draw(MASKY_MARKER, 8 * 16, 9 * 16);
    draw(SKULL_RIGHT, 13 * 16, 3 * 16);
    draw(BEETLE_MARKER, 15 * 16, 9 * 16);
    draw(WINGEDEYE_MARKER, 7 * 16, 6 * 16);
    draw(ACIDFISH_MARKER, 7 * 16 + 4, 11 * 16);
    draw(PLATFORM, 9 * 16, 6 * 16);
    draw(RING, 12 * 16, 7 * 16);
    draw(RING, 14 * 16, 7 * 16);
    draw(FLAG_DOWN, 1 * 16, 9 * 16);
    // Grass is drawn after the sprites so that it stands in front of them.
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 20; c++)
            if (map[r][c] == ',' || map[r][c] == ';') draw(idOf(map[r][c]), c * 16, r * 16);
    // The status line uses the 48 rows below the level, with its icons and numbers at row 216.
    draw(FIGURE_FRONT, 16, 216);
    drawText(screen, big, 16, "X", 40, 216);
    drawText(screen, big, 16, "06", 64, 216);
    draw(SCORE_ICON, 104, 216);
    drawText(screen, big, 16, "0120", 124, 216);
    draw(RING, 196, 216);
    drawText(screen, big, 16, "05", 216, 216);
    draw(FLAG_DOWN, 256, 216);
    drawText(screen, big, 16, "01", 276, 216);
    // The red bar and its dark remainder are 180 + 68 = 248 pixels wide together, the same as the
    // blue bar below them.
    fillRect(screen, 64, 198, 180, 5, Rgb{218, 50, 46});
    fillRect(screen, 244, 198, 68, 5, Rgb{124, 26, 42});
    fillRect(screen, 64, 208, 248, 5, Rgb{46, 104, 212});
    // Doubled to 640x480 for the file.
    if (!writeBMP(out, scaled(screen, 2))) return fail("cannot write " + out);
    return 0;
}

}  // namespace

// argc counts the program name, and it is tested first in each condition, so no missing argument
// is read. The subcommand's result becomes the exit status.
int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "build") == 0) return build(argv[2], argv[3]);
    if (argc == 5 && strcmp(argv[1], "sheet") == 0) return contactSheet(argv[2], argv[3], argv[4]);
    if (argc == 6 && strcmp(argv[1], "mockup") == 0) return mockup(argv[2], argv[3], argv[4], argv[5]);
    // Must precede the sized icon, which has the same argument count: there atoi would turn the
    // word into 0, a size writeIcon refuses.
    if (argc == 5 && strcmp(argv[1], "icon") == 0 && strcmp(argv[3], "scalable") == 0)
        return writeScalableIcon(argv[2], argv[4]);
    if (argc == 5 && strcmp(argv[1], "icon") == 0) return writeIcon(argv[2], atoi(argv[3]), argv[4]);
    // Reached when the subcommand is unknown or the number of arguments does not fit it.
    fprintf(stderr,
            "usage: gfxgen build ASSETDIR OUTDIR\n       gfxgen sheet BLOCKS.bmp FONT.bmp OUT.bmp\n"
            "       gfxgen mockup BLOCKS.bmp BACK.bmp FONTBIG.bmp OUT.bmp\n"
            "       gfxgen icon BLOCKS.bmp SIZE|scalable OUT.png|OUT.svg\n");
    return 1;
}
