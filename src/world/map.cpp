// The map arrays, the per-id tables and the accessors. Every read and write
// of a cell checks the map's bounds, so a query anywhere has an answer and
// no write can land outside the arrays.
#include "world/map.h"

#include <cstdlib>
#include <initializer_list>

// Keeps a level in two parallel cell arrays and answers queries by cell or by pixel. Pixel queries
// are reduced to a cell, the cell gives an id, and the id is looked up in tables built at compile
// time from the range lists below. mapLength and both arrays belong together: loadLevelData frees
// the old map and sets the new length only once both arrays are allocated, so until then the
// bounds checks reject every cell.
int mapLength = 0;
int* mapData = nullptr;
int* mapOri = nullptr;
int door = -1;

namespace {

// Both ends are inclusive; a single id has first equal to last.
struct IdRange {
    int first, last, value;
};

// The ids that are not passable, and the ids drawn in front of the sprites.
constexpr IdRange TYPE_RANGES[] = {
    {20, 23, TYPE_SOLID},   {25, 25, TYPE_PUSHABLE}, {40, 40, TYPE_SOLID},   {43, 44, TYPE_SOLID},
    {63, 64, TYPE_SOLID},   {66, 66, TYPE_SOLID},    {69, 69, TYPE_SOLID},   {77, 80, TYPE_SOLID},
    {87, 87, TYPE_LETHAL},  {92, 93, TYPE_SOLID},    {95, 96, TYPE_SOLID},   {100, 100, TYPE_SOLID},
    {105, 105, TYPE_LETHAL}, {110, 113, TYPE_SOLID}, {115, 116, TYPE_SOLID}, {120, 120, TYPE_SOLID},
    {130, 136, TYPE_SOLID}, {140, 140, TYPE_LETHAL}, {150, 154, TYPE_SOLID}, {170, 172, TYPE_SOLID},
    {180, 181, TYPE_SOLID}, {240, 240, TYPE_SOLID},
};
// These ids index block_plan, so they must stay below BLOCK_IMAGES.
constexpr IdRange FRONT_RANGES[] = {
    {81, 84, 1},   {94, 94, 1},   {97, 99, 1},   {101, 104, 1}, {106, 109, 1}, {114, 114, 1},
    {117, 119, 1}, {127, 129, 1}, {147, 149, 1}, {155, 157, 1}, {167, 168, 1}, {175, 177, 1},
};

template <size_t N, size_t R>
constexpr std::array<int, N> fromRanges(const IdRange (&ranges)[R]) {
    // Starts as all zeros, so an id in no range ends up TYPE_PASSABLE, or drawn behind. A range
    // reaching past N would index outside the table, which stops the build because the tables are
    // constexpr.
    std::array<int, N> table{};
    for (const IdRange& range : ranges)
        for (int id = range.first; id <= range.last; id++) table[id] = range.value;
    return table;
}

// Ranges in increasing order and apart, so no id is listed twice.
template <size_t R>
constexpr bool ordered(const IdRange (&ranges)[R]) {
    for (size_t i = 0; i < R; i++) {
        if (ranges[i].first > ranges[i].last) return false;
        // Equality counts as overlap because both ends are inclusive: after {20, 23} a range may
        // start at 24 but not at 23.
        if (i > 0 && ranges[i].first <= ranges[i - 1].last) return false;
    }
    return true;
}

template <size_t N>
constexpr int countOf(const std::array<int, N>& table, int value) {
    int n = 0;
    for (int v : table) n += v == value;
    return n;
}

static_assert(ordered(TYPE_RANGES) && ordered(FRONT_RANGES));

// With mapLength 0 no column passes, so this also covers the time when no map is loaded.
int inMap(int column, int row) {
    return column >= 0 && column < mapLength && row >= 0 && row < MAP_ROWS;
}

int inMapPos(int x, int y) {
    return x >= 0 && x < CELL_SIZE * mapLength && y >= 0 && y < MAP_HEIGHT;
}

}  // namespace

int isWetBlock(int id) {
    return id == WATER || (id >= DEEP_WATER_FIRST && id <= DEEP_WATER_LAST) || (id >= WATER_LEFT && id <= WATER_LAST);
}

constexpr std::array<int, BLOCK_IDS> block_type = fromRanges<BLOCK_IDS>(TYPE_RANGES);
constexpr std::array<int, BLOCK_IMAGES> block_plan = fromRanges<BLOCK_IMAGES>(FRONT_RANGES);

// Adding or dropping a solid id in TYPE_RANGES stops the build until this count is changed with
// it.
static_assert(countOf(block_type, TYPE_SOLID) == 45, "solid: 20-23 40 43-44 63-64 66 69 77-80 92-93 95-96 100 110-113 115-116 120 130-136 150-154 170-172 180-181 240");
static_assert(countOf(block_type, TYPE_LETHAL) == 3 && block_type[TRAP] == TYPE_LETHAL && block_type[SPIKES] == TYPE_LETHAL && block_type[SEA_MINE] == TYPE_LETHAL);
static_assert(countOf(block_type, TYPE_PUSHABLE) == 1 && block_type[PUSH_BLOCK] == TYPE_PUSHABLE);
static_assert(block_type[PLACEHOLDER] == TYPE_SOLID && block_type[HIDDEN_TRAP] == TYPE_PASSABLE && block_type[EMPTY] == TYPE_PASSABLE);

// The named ids of block_ids.h against the tables: what the rules expect
// of each is what the tables say.
constexpr bool all(std::initializer_list<int> ids, int type) {
    for (int id : ids)
        if (block_type[id] != type) return false;
    return true;
}
static_assert(all({SOLID, BUMP, CRUMBLING, BREAKABLE, PLATFORM}, TYPE_SOLID));
static_assert(all({RING, EXTRA_LIFE, BONUS, BONUS_EATEN, FLAG_DOWN, FLAG_HALF, FLAG_UP, ONE_WAY_DOOR, ONE_WAY_CLOSING,
                   WATER, DEEP_WATER_FIRST, DEEP_WATER_LAST, WATER_LEFT, WATER_RIGHT, WATER_LAST,
                   DOOR_OPEN_TL, DOOR_OPEN_TR, DOOR_OPEN_BL, DOOR_OPEN_BR, DOOR_CLOSED_TL, DOOR_CLOSED_TR,
                   DOOR_CLOSED_BL, DOOR_CLOSED_BR, FIGURE_FRONT, FIGURE_STAND_RIGHT, FIGURE_STAND_LEFT,
                   MASKY_MARKER, BEETLE_MARKER, WINGEDEYE_MARKER, ACIDFISH_MARKER, SKULL_MARKER, SKULL_RIGHT},
                  TYPE_PASSABLE));
// block_plan has no entry for PLACEHOLDER, while block_type has one more element to hold it.
static_assert(PLACEHOLDER == BLOCK_IMAGES && MINE_FIRST_IMAGE + 2 < BLOCK_IMAGES, "ids with an image lie below the placeholder");
static_assert(block_plan[RING] == 0 && block_plan[WATER_LEFT] == 0 && block_plan[SEA_MINE] == 0, "drawn behind the sprites");
static_assert(countOf(block_plan, 1) == 34, "front: 81-84 94 97-99 101-104 106-109 114 117-119 127-129 147-149 155-157 167-168 175-177");
static_assert(block_plan[140] == 0 && block_plan[160] == 0 && block_plan[161] == 0, "animated tiles are drawn behind");

// Works with one or both arrays null, as free ignores null; loadLevelData relies on this when only
// one allocation succeeds. The nulls left behind make a second call harmless. door keeps its
// value.
void freeMap() {
    free(mapData);
    free(mapOri);
    mapData = nullptr;
    mapOri = nullptr;
    mapLength = 0;
}

int getBlock(int column, int row) {
    return inMap(column, row) && mapData ? mapData[column * MAP_ROWS + row] : 0;
}

int getBlockAtPos(int x, int y) {
    // The shift divides by CELL_SIZE: pixel (35, 20) is in column 2, row 1, element 25.
    return inMapPos(x, y) ? getBlock(x >> 4, y >> 4) : 0;
}

void setMapData(int column, int row, int id) {
    if (inMap(column, row) && mapData) mapData[column * MAP_ROWS + row] = id;
}

void setMapOri(int column, int row, int id) {
    if (inMap(column, row) && mapOri) mapOri[column * MAP_ROWS + row] = id;
}

void setDoor(int topLeft, int topRight, int bottomLeft, int bottomRight) {
    if (door < 0) return;
    // Undoes the column-major index: door 125 is column 10, row 5, and the four cells are elements
    // 125, 137, 126 and 138. For a door in row 11 the lower cells fail the row check; a bare index
    // + 1 would land at the top of the next column.
    int c = door / MAP_ROWS, r = door % MAP_ROWS;
    setMapData(c, r, topLeft);
    setMapData(c + 1, r, topRight);
    setMapData(c, r + 1, bottomLeft);
    setMapData(c + 1, r + 1, bottomRight);
}

int getMapOri(int column, int row) {
    return inMap(column, row) && mapOri ? mapOri[column * MAP_ROWS + row] : 0;
}

void setBlock(int column, int row, int id) {
    setMapData(column, row, id);
    // A moving block and its placeholder are passing through; the underlay
    // keeps what the cell shows once it has gone.
    if (id != PLACEHOLDER && id != PUSH_BLOCK) setMapOri(column, row, id);
}

int isSolidBlock(int id) {
    // The PLACEHOLDER test comes first so that block_type is never indexed past its end; a
    // negative id counts as not solid.
    return id >= PLACEHOLDER || (id >= 0 && block_type[id] == TYPE_SOLID);
}

int isPushBlock(int id) {
    return id >= 0 && id < BLOCK_IDS && block_type[id] == TYPE_PUSHABLE;
}

int isSolidPos(int x, int y) {
    // Without a map every x is blocked, as mapLength is 0. This test precedes the one for y, so
    // the end walls also continue below the map.
    if (x < 0 || x >= CELL_SIZE * mapLength) return 1;
    // Lets a body fall out of the bottom; updateMonster then removes a monster once its y passes
    // FALLEN_Y.
    if (y >= MAP_HEIGHT) return 0;
    // Row 0 stands in for negative y, so a solid cell there cannot be passed from above; y -5
    // shifted would give row -1, which getBlock reports as 0.
    int id = getBlock(x >> 4, y < 0 ? 0 : y >> 4);
    return isSolidBlock(id) || isPushBlock(id);
}

int isLeathalPos(int x, int y) {
    int id = getBlockAtPos(x, y);
    // Returns the id itself so a caller can tell which lethal block was hit and still use the
    // result as a truth value.
    return id > 0 && id < PLACEHOLDER && block_type[id] == TYPE_LETHAL ? id : 0;
}

int isPushPos(int x, int y) {
    return isPushBlock(getBlockAtPos(x, y));
}

int isWet(const Figure* figure) {
    return isWetBlock(getBlockAtPos(figure->x + 8, figure->y + 8));
}
