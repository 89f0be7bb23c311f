// gfxgen: turns assets/gfx into the game's pictures.
//   gfxgen build ASSETDIR OUTDIR          writes every BMP entry of gfx.zda
//   gfxgen sheet BLOCKS FONT OUT          the contact sheet of the 240 blocks,
//                                         enlarged and labelled with their ids
#include "art.h"
#include "fonts.h"
#include "scenes.h"
#include "sheet.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int fail(const std::string& message) {
    fprintf(stderr, "gfxgen: %s\n", message.c_str());
    return 1;
}

int build(const std::string& assets, const std::string& out) {
    Palette pal;
    ArtSet art;
    GlyphSet glyphs;
    std::string err;
    if (!loadPalette(assets + "/palette.txt", pal, err)) return fail(err);
    usePalette(pal);
    if (!loadArt(assets + "/tiles.txt", pal, art, err) || !loadArt(assets + "/figures.txt", pal, art, err) ||
        !loadGlyphs(assets + "/font.txt", glyphs, err))
        return fail(err);
    Image blocks;
    if (!buildBlocks(art, blocks, err)) {
        fputs(err.c_str(), stderr);
        return 1;
    }
    Image small = smallFontSheet(glyphs), big = bigFontSheet(glyphs);
    std::map<std::string, Image> all = drawScenes(SceneKit{&art, &glyphs, &blocks, &small, &big});
    all["blocks"] = blocks;
    all["font"] = small;
    all["fontbig"] = big;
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
    if (blocks.w < 320 || blocks.h < 192) return fail(blocksPath + " is smaller than 320x192");
    constexpr int zoom = 3, cellW = 16 * zoom + 6, cellH = 16 * zoom + 14;
    Image sheetImg(20 * cellW + 4, 12 * cellH + 4, Rgb{36, 36, 44});
    for (int id = 0; id < BLOCK_IDS; id++) {
        int x0 = 4 + id % 20 * cellW, y0 = 4 + id / 20 * cellH;
        for (int y = 0; y < 16 * zoom; y++)
            for (int x = 0; x < 16 * zoom; x++) {
                Rgb p = blocks.get(id % 20 * 16 + x / zoom, id / 20 * 16 + y / zoom);
                if (p == KEY) p = ((x / 6 + y / 6) % 2) ? Rgb{90, 90, 100} : Rgb{120, 120, 130};
                sheetImg.set(x0 + x, y0 + y, p);
            }
        drawText(sheetImg, font, 8, std::to_string(id), x0, y0 + 16 * zoom + 2);
    }
    if (!writeBMP(out, sheetImg)) return fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "build") == 0) return build(argv[2], argv[3]);
    if (argc == 5 && strcmp(argv[1], "sheet") == 0) return contactSheet(argv[2], argv[3], argv[4]);
    fprintf(stderr, "usage: gfxgen build ASSETDIR OUTDIR\n       gfxgen sheet BLOCKS.bmp FONT.bmp OUT.bmp\n");
    return 1;
}
