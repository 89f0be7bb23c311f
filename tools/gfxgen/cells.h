// The cells of the block sheet while it is drawn: each id's 16x16 image and
// where it came from. Every drawing file puts its cells here and takes the
// cells it builds on; the sheet itself is assembled in sheet.cpp.
#pragma once
#include "art.h"

#include <array>
#include <string>
#include <vector>

constexpr int BLOCK_IDS = 240;
constexpr int SHEET_COLUMNS = 20;

struct Sheet {
    std::array<Image, BLOCK_IDS> cells;
    std::array<std::string, BLOCK_IDS> source;  // "" while the id is not drawn
    std::vector<std::string> problems;
};

// Stores a drawn cell; drawing an id twice is recorded as a problem.
void put(Sheet& sheet, int id, const Image& cell, const char* source);
// A cell drawn earlier; a missing one is recorded as a problem and the
// result is an empty cell, so the remaining checks still run.
const Image& cell(Sheet& sheet, int id);
