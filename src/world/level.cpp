// Level loading, the tile scan and the forward scroll. Cells are read from
// the file bytes through one bounds-checked reader, so a short file loads
// as if padded with empty cells and nothing is read past its end.
#include "world/level.h"

#include <cstdlib>
#include <cstring>

#include "world/map.h"
#include "world/monsters.h"
#include "world/platforms.h"
#include "world/state.h"

const std::array<const char*, LEVEL_COUNT> levelNames = {
    "glimb300", "glimb301", "glimb302", "glimb303", "glimb304", "glimb305",
    "glimb306", "glimb307", "glimb308", "glimb309", "glimb310",
};

namespace {

// The byte at offset i, 0 beyond the end of the file.
int fileByte(const unsigned char* bytes, long size, long i) {
    return i < size ? bytes[i] : 0;
}

struct ScanMarker {
    int id;      // marker in the map
    int kind;    // monster it starts, 0 for none
    int leaves;  // cell it leaves behind
};

// The markers the tile scan converts; the fish swims in water and the trap
// hides until sprung.
constexpr ScanMarker SCAN_MARKERS[] = {
    {ACIDFISH_MARKER, ACIDFISH, WATER}, {TRAP, 0, HIDDEN_TRAP},    {SKULL_MARKER, SKULL, EMPTY},
    {SKULL_RIGHT, SKULL, EMPTY},        {BEETLE_MARKER, BEETLE, EMPTY}, {WINGEDEYE_MARKER, WINGEDEYE, EMPTY},
    {MASKY_MARKER, MASKY, EMPTY},
};

int isStartMarker(int id) {
    return (id >= FIGURE_WALK_RIGHT && id < FIGURE_WALK_LEFT + WALK_FRAMES) || id == FIGURE_STAND_RIGHT ||
           id == FIGURE_STAND_LEFT || (id == FIGURE_FRONT && level >= 1);
}

// First pass: the cells, with the start markers taken out. A byte above
// PLACEHOLDER has no block and becomes empty.
void readCells(const unsigned char* bytes, long size) {
    int cells = mapLength * MAP_ROWS;
    for (int i = 0; i < cells; i++) {
        int id = fileByte(bytes, size, LEVEL_HEADER + (long)i);
        if (id > PLACEHOLDER) id = EMPTY;
        if (isStartMarker(id)) {
            if (!startf) {
                startx = CELL_SIZE * (i / MAP_ROWS);
                starty = CELL_SIZE * (i % MAP_ROWS);
            }
            id = EMPTY;
        }
        mapData[i] = id;
    }
}

// Second pass: door, rings and platforms; it ends once the platform table
// is full. Returns the rings to collect: those from one column left of the
// start on, so a restart at a checkpoint does not ask for the rings behind it.
int findObjects() {
    int rings = 0;
    int cells = mapLength * MAP_ROWS;
    door = -1;
    pcount = 0;
    for (int i = 0; i < cells && pcount < MAX_PLATFORMS; i++) {
        int x = CELL_SIZE * (i / MAP_ROWS), y = CELL_SIZE * (i % MAP_ROWS);
        if (mapData[i] == DOOR_OPEN_TL) door = i;
        if (mapData[i] == RING && x >= startx - CELL_SIZE) rings++;
        if (mapData[i] == PLATFORM) {
            mapData[i] = EMPTY;
            addPlatform(x, y);
        }
    }
    return rings;
}

}  // namespace

int loadLevelData(const unsigned char* bytes, long size) {
    step = 0;
    if (!bytes || size < 1) return -1;
    int length = fileByte(bytes, size, 0) + 256 * fileByte(bytes, size, 1) + 1;
    freeMap();
    mapData = (int*)malloc(sizeof(int) * MAP_ROWS * length);
    mapOri = (int*)malloc(sizeof(int) * MAP_ROWS * length);
    if (!mapData || !mapOri) {
        freeMap();
        return -1;
    }
    mapLength = length;
    readCells(bytes, size);
    stars = findObjects();
    if (stars > 0) setDoor(DOOR_CLOSED_TL, DOOR_CLOSED_TR, DOOR_CLOSED_BL, DOOR_CLOSED_BR);
    int s = startx - CELL_SIZE > 0 ? startx - CELL_SIZE : 0;
    step = s - appletWidth;
    memcpy(mapOri, mapData, sizeof(int) * MAP_ROWS * mapLength);
    if (getBlockAtPos(startx, starty) == FLAG_DOWN) setBlock(startx >> 4, starty >> 4, FLAG_UP);
    for (int k = 0; k < SCAN_COLUMNS; k++) tileScan(s + CELL_SIZE * k);
    moveForward(appletWidth);
    checkpoint = 0;
    return 0;
}

void tileScan(int x) {
    if (x < 0 || x >= CELL_SIZE * mapLength) return;
    int c = x >> 4;
    for (int r = 0; r < MAP_ROWS; r++) {
        for (const ScanMarker& m : SCAN_MARKERS) {
            if (getBlock(c, r) != m.id) continue;
            if (m.kind) startMonster(x, CELL_SIZE * r, m.kind);
            setBlock(c, r, m.leaves);
            break;
        }
    }
}

void moveForward(int n) {
    for (int i = 0; i < n; i++) {
        if (step + appletWidth < CELL_SIZE * mapLength - 1) step++;
        tileScan(step + appletWidth + CELL_SIZE);
    }
}
