// Assembles the block sheet and checks that every id the game shows is drawn.
#include "sheet.h"

#include <cstdlib>

// The ids the game draws: figure, monsters, items, doors, traps, water,
// frames and effects, and the solid scenery the levels are built from.
static constexpr int REQUIRED[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   24,  65,  68,  9,   10,  11,  12,  13,  14,  15,  16,  33,  57,
    34,  35,  36,  37,  53,  54,  55,  56,  121, 122, 123, 124, 141, 142, 143, 144, 125, 126, 67,  17,  18,  19,
    20,  80,  100, 120, 22,  180, 181, 182, 183, 25,  26,  27,  28,  47,  48,  38,  39,  58,  59,  40,  200, 201,
    202, 203, 41,  42,  66,  88,  89,  69,  86,  87,  105, 85,  145, 146, 160, 161, 162, 163, 164, 165, 166, 140,
    220, 221, 222, 137, 138, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 204,
    205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 223, 224, 225, 226, 227, 228, 229, 230, 21,  23,  43,
    44,  63,  64,  77,  78,  79,  92,  93,  95,  96,  110, 111, 112, 113, 115, 116, 130, 131, 132, 133, 134, 135,
    136, 150, 151, 152, 153, 154, 170, 171, 172};

// Gathers every complaint in sheet.problems before deciding, so one run reports them all. On
// failure out keeps its old contents; on success err is left untouched.
bool buildBlocks(const ArtSet& art, Image& out, std::string& err) {
    Sheet sheet;
    for (const auto& [name, img] : art.pictures) {
        char* end = nullptr;
        long id = strtol(name.c_str(), &end, 10);
        // Only a name that is a number to its last character is a block: "12" goes in as id 12,
        // while "12a" stops at the a and is skipped.
        if (!*end) put(sheet, (int)id, img, "tiles.txt");
    }
    drawScenery(sheet);
    drawHedges(sheet);
    drawTemple(sheet);
    drawRoots(sheet);
    drawPipes(sheet);
    // Effects are built from cells they animate, so those cells have to be on the sheet before
    // this call.
    drawEffects(sheet);
    drawIceCaves(sheet);
    drawVaults(sheet);
    drawHalls(sheet);
    drawDeep(sheet);
    drawSummit(sheet);
    // An empty source marks an id that nothing has drawn.
    for (int id : REQUIRED)
        if (sheet.source[id].empty()) sheet.problems.push_back("block " + std::to_string(id) + " is not drawn");
    if (!sheet.problems.empty()) {
        err.clear();
        for (const std::string& p : sheet.problems) err += "blocks: " + p + "\n";
        return false;
    }
    // With 240 ids in 20 columns this is 320 by 192 pixels.
    out = Image(SHEET_COLUMNS * 16, BLOCK_IDS / SHEET_COLUMNS * 16);
    // Id 43 lands in column 3, row 2, at (48, 32). An undrawn id outside REQUIRED is no error; its
    // cell stays as Image created it.
    for (int id = 0; id < BLOCK_IDS; id++)
        if (!sheet.source[id].empty()) blit(out, sheet.cells[id], id % SHEET_COLUMNS * 16, id / SHEET_COLUMNS * 16);
    return true;
}
