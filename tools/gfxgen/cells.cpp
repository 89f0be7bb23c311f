// The cells of the block sheet: one source for each id.
#include "cells.h"

// Fills the block sheet by id: put keeps the first valid picture for a cell and cell hands it back
// for further drawing, both noting mistakes in problems instead of stopping.
void put(Sheet& sheet, int id, const Image& img, const char* source) {
    if (id < 0 || id >= BLOCK_IDS || img.w != 16 || img.h != 16) {
        sheet.problems.push_back("cell " + std::to_string(id) + " from " + source + " is not a 16x16 block");
        return;
    }
    if (!sheet.source[id].empty()) {
        sheet.problems.push_back("block " + std::to_string(id) + " is drawn by " + sheet.source[id] + " and by " +
                                 source);
        return;
    }
    sheet.cells[id] = img;
    sheet.source[id] = source;
}

// The fallback is static, so the returned reference stays valid after a miss.
const Image& cell(Sheet& sheet, int id) {
    static const Image empty(16, 16);
    if (id < 0 || id >= BLOCK_IDS || sheet.source[id].empty()) {
        sheet.problems.push_back("block " + std::to_string(id) + " is needed before it is drawn");
        return empty;
    }
    return sheet.cells[id];
}
