// levtool: the level compiler. A level is a text file: comment lines (#),
// legend lines "legend C ID" that map a character to a block id, then a
// line "map" and exactly 12 rows of equal length, one character per cell,
// top row first. The default legend below holds the common ids; a level's
// own legend adds to it or redefines a character.
//   levtool build IN.txt OUT.bin   compile (the file is written whole or not at all)
//   levtool dump IN.bin            print the level as text; dump then build gives the same bytes
//   levtool check IN.txt           also check the level's rules; exit status 1 on any problem
//   levtool stats IN.txt           the figures of a level: length, hazards, monsters, checkpoints
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "res/safefile.h"
#include "world/block_ids.h"
#include "world/map.h"
#include "world/platforms.h"

namespace {

struct LegendEntry {
    char c;
    int id;
};

// The characters every level may use without a legend line.
constexpr LegendEntry DEFAULT_LEGEND[] = {
    {'.', EMPTY},    // empty
    {'@', FIGURE_STAND_RIGHT},   // start of the figure
    {'#', SOLID},   // solid scenery
    {'P', PUSH_BLOCK},   // pushable block
    {'o', RING},   // ring
    {'[', DOOR_OPEN_TL},   // exit door: top left
    {']', DOOR_OPEN_TR},   //            top right
    {'{', DOOR_OPEN_BL},   //            bottom left
    {'}', DOOR_OPEN_BR},   //            bottom right
    {'F', FLAG_DOWN},   // checkpoint flag
    {'B', BREAKABLE},   // breakable block
    {'U', BUMP},   // bump block
    {'C', CRUMBLING},   // crumbling floor
    {'/', ONE_WAY_DOOR},   // one-way door
    {'t', TRAP},   // trap (hidden until sprung)
    {'h', HIDDEN_TRAP},   // hidden trap, already armed
    {'^', SPIKES},  // spikes
    {'*', SEA_MINE},  // sea mine
    {'~', WATER},   // water
    {'+', EXTRA_LIFE},   // extra life
    {'$', BONUS},  // bonus
    {'=', PLATFORM},   // moving platform
    {'m', MASKY_MARKER},    // masky
    {'b', BEETLE_MARKER},   // beetle
    {'w', WINGEDEYE_MARKER},   // wingedeye
    {'a', ACIDFISH_MARKER},   // acidfish
    {'s', SKULL_RIGHT},  // skull
};

// Characters dump hands out for ids the default legend does not name.
constexpr const char* SPARE_CHARS =
    "ADEGHIJKLMNOQRSTVWXYZcdefgijklnpqruvxyz0123456789!%&()-:;<>?,_|\"'`\\";

// Each default character and each default id once, and no spare character
// that the default legend already uses, so dump and build agree.
constexpr bool legendsApart() {
    for (const LegendEntry& a : DEFAULT_LEGEND) {
        for (const LegendEntry& b : DEFAULT_LEGEND)
            if (&a != &b && (a.c == b.c || a.id == b.id)) return false;
        for (const char* s = SPARE_CHARS; *s; s++)
            if (*s == a.c) return false;
    }
    return true;
}
static_assert(legendsApart());

struct Problem {
    int line, col;  // 1-based; col 1 for a whole line
    std::string text;
};

struct Level {
    std::vector<int> cells;   // column-major, MAP_ROWS per column
    int columns = 0;
    int mapLine = 0;          // line of "map"
    std::array<int, MAP_ROWS> rowLine{};  // line of each row
};

struct Report {
    std::string file;
    std::vector<Problem> problems;
    void add(int line, int col, const std::string& text) { problems.push_back({line, col, text}); }
    int print() const {
        for (const Problem& p : problems)
            fprintf(stderr, "%s:%d:%d: %s\n", file.c_str(), p.line, p.col, p.text.c_str());
        return problems.empty() ? 0 : 1;
    }
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string quoted(char c) {
    return std::string("'") + c + "'";
}

// A legend line "legend C ID" into the legend; problems into the report.
void parseLegend(const std::string& line, int n, std::map<char, int>& legend,
                 std::map<char, int>& definedAt, Report& report) {
    if (line.size() < 10 || line[6] != ' ' || line[7] == ' ' || line[8] != ' ') {
        report.add(n, 1, "a legend line is \"legend C ID\": one character, then a block id");
        return;
    }
    char c = line[7];
    std::string number = line.substr(9);
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) {
        report.add(n, 10, "block id \"" + number + "\" is not a number from 0 to 240");
        return;
    }
    int id = std::stoi(number);
    if (id > PLACEHOLDER) {
        report.add(n, 10, "block id " + number + " is above 240");
        return;
    }
    if (definedAt.count(c)) {
        report.add(n, 8, quoted(c) + " is already in the legend at line " + std::to_string(definedAt[c]));
        return;
    }
    definedAt[c] = n;
    legend[c] = id;
}

// Reads the text of a level into cells; every problem of form goes into the report.
Level parseLevel(const std::string& text, Report& report) {
    std::map<char, int> legend, definedAt;
    for (const LegendEntry& e : DEFAULT_LEGEND) legend[e.c] = e.id;
    std::vector<std::string> lines = splitLines(text);
    Level lv;
    std::vector<std::string> rows;
    size_t i = 0;
    for (; i < lines.size() && lv.mapLine == 0; i++) {
        const std::string& line = lines[i];
        int n = (int)i + 1;
        if (blank(line) || line[0] == '#') continue;
        if (line == "map")
            lv.mapLine = n;
        else if (line.compare(0, 6, "legend") == 0)
            parseLegend(line, n, legend, definedAt, report);
        else
            report.add(n, 1, "expected a # comment, a legend line or \"map\"");
    }
    if (lv.mapLine == 0) {
        report.add((int)lines.size() + (lines.empty() ? 1 : 0), 1, "no \"map\" line: the level has no map");
        return lv;
    }
    for (; i < lines.size() && rows.size() < (size_t)MAP_ROWS && !blank(lines[i]); i++) {
        lv.rowLine[rows.size()] = (int)i + 1;
        rows.push_back(lines[i]);
    }
    if (rows.size() < (size_t)MAP_ROWS) {
        report.add((int)i + (i < lines.size() ? 1 : 0), 1,
                   "the map has " + std::to_string(rows.size()) + " rows, a level has 12");
        return lv;
    }
    for (; i < lines.size(); i++) {
        if (!blank(lines[i])) {
            report.add((int)i + 1, 1, "text after the 12 rows of the map");
            break;
        }
    }
    lv.columns = (int)rows[0].size();
    if (lv.columns > 65536) report.add(lv.rowLine[0], 1, "a level holds at most 65536 columns");
    for (int r = 1; r < MAP_ROWS; r++) {
        if ((int)rows[r].size() != lv.columns)
            report.add(lv.rowLine[r], (int)std::min(rows[r].size(), (size_t)lv.columns) + 1, "row " + std::to_string(r + 1) + " has " + std::to_string(rows[r].size()) +
                                             " cells, row 1 has " + std::to_string(lv.columns));
    }
    if (!report.problems.empty()) return lv;
    lv.cells.assign((size_t)lv.columns * MAP_ROWS, 0);
    for (int r = 0; r < MAP_ROWS; r++) {
        for (int c = 0; c < lv.columns; c++) {
            auto found = legend.find(rows[r][c]);
            if (found == legend.end())
                report.add(lv.rowLine[r], c + 1, "unknown character " + quoted(rows[r][c]) + ": not in the legend");
            else
                lv.cells[(size_t)c * MAP_ROWS + r] = found->second;
        }
    }
    return lv;
}

int cellAt(const Level& lv, int c, int r) {
    if (c < 0 || c >= lv.columns || r < 0 || r >= MAP_ROWS) return -1;
    return lv.cells[(size_t)c * MAP_ROWS + r];
}

bool isStart(int id) {
    return (id >= FIGURE_WALK_RIGHT && id < FIGURE_WALK_LEFT + WALK_FRAMES) || id == FIGURE_FRONT || id == FIGURE_STAND_RIGHT ||
           id == FIGURE_STAND_LEFT;
}

// Water, and the cells the game fills with water: an acidfish marker turns
// into water and a sea mine is drawn over the water it floats in.
bool watery(int id) {
    return id == WATER || (id >= DEEP_WATER_FIRST && id <= DEEP_WATER_LAST) || (id >= WATER_LEFT && id <= WATER_LAST) ||
           id == ACIDFISH_MARKER || id == SEA_MINE;
}

// Blocks whose picture covers its whole cell and that play never takes away.
// Any other id lets the backdrop show through: see-through pixels, or a cell
// left empty once its ring, marker, item or block is taken, moved or broken.
constexpr std::pair<int, int> COVERING[] = {
    {20, 21},   {23, 23},   {27, 32},   {38, 39},   {43, 45},   {47, 48},   {58, 59},
    {63, 64},   {70, 71},   {77, 79},   {85, 85},   {92, 92},   {95, 96},   {110, 110},
    {112, 113}, {115, 116}, {130, 136}, {139, 139}, {145, 146}, {150, 150}, {152, 154},
    {160, 166}, {169, 172}, {174, 174}, {180, 180}, {216, 216}, {218, 219}, {231, 233},
    {236, 239},
};

bool seeThrough(int id) {
    if (id == ACIDFISH_MARKER || id == SEA_MINE) return false;  // both end up drawn as water
    for (auto [lo, hi] : COVERING)
        if (id >= lo && id <= hi) return false;
    return true;
}

// A cell the backdrop shows through with water on both sides, above and
// below, or just above it (water does not float over air): a hole of sky
// inside the water. A mine hanging in the air above a cell is no water.
bool holeInWater(const Level& lv, int c, int r) {
    if (!seeThrough(cellAt(lv, c, r))) return false;
    auto wet = [&](int dc, int dr) {
        int id = cellAt(lv, c + dc, r + dr);
        return id >= 0 && watery(id);
    };
    int above = cellAt(lv, c, r - 1);
    return (wet(-1, 0) && wet(1, 0)) || (wet(0, -1) && wet(0, 1)) || (above >= 0 && watery(above) && above != SEA_MINE);
}

// The rules a playable level keeps, beyond its form.
void checkRules(const Level& lv, Report& report) {
    bool start = false, door = false;
    int firstRing = -1, platforms = 0;
    for (int i = 0; i < (int)lv.cells.size(); i++) {
        int c = i / MAP_ROWS, r = i % MAP_ROWS, id = lv.cells[i];
        start |= isStart(id);
        if (id == RING && firstRing < 0) firstRing = i;
        if (id == PLATFORM && ++platforms == MAX_PLATFORMS + 1)
            report.add(lv.rowLine[r], c + 1, "a 65th platform: a level holds at most 64");
        if (holeInWater(lv, c, r))
            report.add(lv.rowLine[r], c + 1, "block " + std::to_string(id) + " shows the backdrop through the water around it");
        if (id == DOOR_OPEN_TL) {
            door = true;
            if (cellAt(lv, c + 1, r) != DOOR_OPEN_TR || cellAt(lv, c, r + 1) != DOOR_OPEN_BL ||
                cellAt(lv, c + 1, r + 1) != DOOR_OPEN_BR)
                report.add(lv.rowLine[r], c + 1, "the exit door is not a full 2x2 (27 28 over 47 48)");
        }
    }
    if (!start) report.add(lv.mapLine, 1, "no start marker (ids 1-8, 24, 65 or 68)");
    if (firstRing >= 0 && !door)
        report.add(lv.rowLine[firstRing % MAP_ROWS], firstRing / MAP_ROWS + 1, "rings but no open exit door (27)");
}

std::vector<unsigned char> encode(const Level& lv) {
    std::vector<unsigned char> out = {(unsigned char)((lv.columns - 1) & 255), (unsigned char)((lv.columns - 1) >> 8)};
    for (int id : lv.cells) out.push_back((unsigned char)id);
    return out;
}

// The level text of file in, parsed; false when it cannot be read.
bool parseFile(const char* in, Report& report, Level& lv) {
    std::string text;
    if (!readFile(in, text)) {
        fprintf(stderr, "levtool: cannot read %s\n", in);
        return false;
    }
    lv = parseLevel(text, report);
    return true;
}

int build(const char* in, const char* out) {
    Report report{in, {}};
    Level lv;
    if (!parseFile(in, report, lv) || report.print()) return 1;
    std::vector<unsigned char> bytes = encode(lv);
    if (writeFileSafely(out, bytes.data(), (long)bytes.size()) != 0) {
        fprintf(stderr, "levtool: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

int check(const char* in) {
    Report report{in, {}};
    Level lv;
    if (!parseFile(in, report, lv)) return 1;
    if (report.problems.empty()) checkRules(lv, report);
    return report.print();
}

// Hazards are what kills on touch or wakes to kill: monsters of every kind,
// spikes, traps (hidden or not) and sea mines. Crumbling floor is not one.
constexpr LegendEntry MONSTERS[] = {{'m', MASKY_MARKER}, {'b', BEETLE_MARKER}, {'w', WINGEDEYE_MARKER}, {'a', ACIDFISH_MARKER}, {'s', SKULL_RIGHT}, {'s', SKULL_MARKER}};
constexpr const char* MONSTER_NAMES[] = {"masky", "beetle", "wingedeye", "acidfish", "skull", "skull"};

int stats(const char* in) {
    Report report{in, {}};
    Level lv;
    if (!parseFile(in, report, lv) || report.print()) return 1;
    int monsters[5] = {}, spikes = 0, traps = 0, mines = 0, holes = 0, start = 0, door = lv.columns;
    std::vector<int> flags;
    for (int i = 0; i < (int)lv.cells.size(); i++) {
        int c = i / MAP_ROWS, r = i % MAP_ROWS, id = lv.cells[i];
        for (int k = 0; k < 6; k++)
            if (MONSTERS[k].id == id) monsters[std::min(k, 4)]++;
        spikes += id == SPIKES;
        traps += id == HIDDEN_TRAP || id == TRAP;
        mines += id == SEA_MINE;
        holes += holeInWater(lv, c, r);
        if (isStart(id)) start = c;
        if (id == DOOR_OPEN_TL) door = c;
        if (id == FLAG_DOWN) flags.push_back(c);
    }
    int hazards = spikes + traps + mines;
    for (int n : monsters) hazards += n;
    int tenths = (hazards * 1000 + lv.columns / 2) / lv.columns;
    printf("length=%d hazards=%d per100=%d.%d\n", lv.columns, hazards, tenths / 10, tenths % 10);
    printf("monsters");
    for (int k = 0; k < 5; k++) printf(" %s=%d", MONSTER_NAMES[k], monsters[k]);
    printf("\nspikes=%d traps=%d mines=%d\n", spikes, traps, mines);
    printf("checkpoints=%zu at=", flags.size());
    for (size_t k = 0; k < flags.size(); k++) printf("%s%d", k ? "," : "", flags[k]);
    printf("%s spacing=", flags.empty() ? "-" : "");
    int from = start;
    for (int f : flags) {
        printf("%d,", f - from);
        from = f;
    }
    printf("%d (start %d, door %d)\n", door - from, start, door);
    printf("transparent-in-water=%d\n", holes);
    return 0;
}

int dump(const char* in) {
    std::string bytes;
    if (!readFile(in, bytes)) {
        fprintf(stderr, "levtool: cannot read %s\n", in);
        return 1;
    }
    if (bytes.size() < 2) {
        fprintf(stderr, "levtool: %s: %zu bytes, shorter than the 2-byte header\n", in, bytes.size());
        return 1;
    }
    long columns = (unsigned char)bytes[0] + 256L * (unsigned char)bytes[1] + 1;
    size_t expected = 2 + (size_t)columns * MAP_ROWS;
    if (bytes.size() != expected) {
        fprintf(stderr, "levtool: %s: %zu bytes, a level of %ld columns has %zu\n", in, bytes.size(), columns, expected);
        return 1;
    }
    std::vector<bool> used(PLACEHOLDER + 1, false);
    for (size_t i = 2; i < bytes.size(); i++) {
        int id = (unsigned char)bytes[i];
        if (id > PLACEHOLDER) {
            fprintf(stderr, "levtool: %s: column %zu row %zu holds %d, above 240\n", in, (i - 2) / MAP_ROWS + 1,
                    (i - 2) % MAP_ROWS + 1, id);
            return 1;
        }
        used[id] = true;
    }
    // Ids of the default legend keep their characters; the others take the
    // spare characters, then the default ones whose ids this level lacks.
    std::map<int, char> charOf;
    std::string spare = SPARE_CHARS;
    for (const LegendEntry& e : DEFAULT_LEGEND) {
        if (used[e.id])
            charOf[e.id] = e.c;
        else
            spare += e.c;
    }
    std::map<char, int> extra;
    size_t next = 0;
    for (int id = 0; id <= PLACEHOLDER; id++) {
        if (!used[id] || charOf.count(id)) continue;
        if (next == spare.size()) {
            fprintf(stderr, "levtool: %s: more different block ids than characters to show them\n", in);
            return 1;
        }
        charOf[id] = spare[next];
        extra[spare[next++]] = id;
    }
    printf("# dumped from %s\n", in);
    for (const auto& [c, id] : extra) printf("legend %c %d\n", c, id);
    printf("map\n");
    for (int r = 0; r < MAP_ROWS; r++) {
        std::string row;
        for (long c = 0; c < columns; c++) row += charOf[(unsigned char)bytes[2 + c * MAP_ROWS + r]];
        printf("%s\n", row.c_str());
    }
    return 0;
}

int usage() {
    fprintf(stderr,
            "usage: levtool build IN.txt OUT.bin\n"
            "       levtool dump IN.bin\n"
            "       levtool check IN.txt\n"
            "       levtool stats IN.txt\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "build") == 0) return build(argv[2], argv[3]);
    if (argc == 3 && strcmp(argv[1], "dump") == 0) return dump(argv[2]);
    if (argc == 3 && strcmp(argv[1], "check") == 0) return check(argv[2]);
    if (argc == 3 && strcmp(argv[1], "stats") == 0) return stats(argv[2]);
    return usage();
}
