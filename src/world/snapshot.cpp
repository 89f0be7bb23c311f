// The snapshot of the world. Its fields are listed once, in eachField,
// beside the globals they hold; saving, restoring and the digest all walk
// that list, and the build fails when the record has a field the list
// does not name.
#include "world/snapshot.h"

#include <cstdlib>
#include <cstring>

#include "world/deaths.h"
#include "world/figure.h"
#include "world/map.h"

namespace {

// visit(field, global) for every field of the snapshot, in the digest's
// order: the ints, then the message, the two maps and the tables.
template <class Snapshot, class Visit>
constexpr void eachField(Snapshot& w, Visit& visit) {
    visit(w.score, score);
    visit(w.lives, lives);
    visit(w.level, level);
    visit(w.stars, stars);
    visit(w.door, door);
    visit(w.checkpoint, checkpoint);
    visit(w.startx, startx);
    visit(w.starty, starty);
    visit(w.startf, startf);
    visit(w.timeLeft, timeLeft);
    visit(w.airLeft, airLeft);
    visit(w.step, step);
    visit(w.last_left, last_left);
    visit(w.last_right, last_right);
    visit(w.pushForce, pushForce);
    visit(w.inWater, inWater);
    visit(w.mapLength, mapLength);
    visit(w.pcount, pcount);
    visit(w.messageString, messageString);
    visit(w.mapData, mapData);
    visit(w.mapOri, mapOri);
    visit(w.monst, monst);
    visit(w.platforms, platforms);
    visit(w.aos, aos);
}

// The fields of an aggregate: the most initialisers its braces take.
struct AnyField {
    template <class T>
    operator T() const;
};
template <class T, class... Fields>
constexpr int fieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return fieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

struct CountFields {
    int n = 0;
    template <class Field, class Global>
    constexpr void operator()(Field&, Global&) { n++; }
};
// The count needs a snapshot, vectors and all, made at compile time: a C++
// library without constexpr vectors (the browser build's) leaves the check
// to the native builds, which compile the same list.
#if __cpp_lib_constexpr_vector >= 201907L
constexpr int listedFields() {
    WorldSnapshot w{};
    CountFields count;
    eachField(w, count);
    return count.n;
}
static_assert(listedFields() == fieldCount<WorldSnapshot>(), "eachField names every field of WorldSnapshot");
#endif

struct Save {
    size_t cells;  // of each map; 0 while there is none
    void operator()(int& field, int global) const { field = global; }
    void operator()(std::array<char, MESSAGE_SIZE>& field, const char* global) const {
        memcpy(field.data(), global, MESSAGE_SIZE);
    }
    void operator()(std::vector<int>& field, const int* global) const {
        field.assign(global, global + cells);
    }
    template <class T, size_t N>
    void operator()(std::array<T, N>& field, const std::array<T, N>& global) const { field = global; }
};

// The map arrays are allocated beforehand, to the snapshot's size.
struct Restore {
    void operator()(const int& field, int& global) const { global = field; }
    void operator()(const std::array<char, MESSAGE_SIZE>& field, char* global) const {
        memcpy(global, field.data(), MESSAGE_SIZE);
    }
    void operator()(const std::vector<int>& field, int* global) const {
        if (!field.empty()) memcpy(global, field.data(), sizeof(int) * field.size());
    }
    template <class T, size_t N>
    void operator()(const std::array<T, N>& field, std::array<T, N>& global) const { global = field; }
};

void mixBytes(unsigned long long* h, const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; i++) *h = (*h ^ b[i]) * 1099511628211ULL;
}

struct Digest {
    unsigned long long h = 1469598103934665603ULL;
    void operator()(const int& field, int) { mixBytes(&h, &field, sizeof field); }
    // Only the message itself: bytes after its end are left from older ones.
    void operator()(const std::array<char, MESSAGE_SIZE>& field, const char*) {
        mixBytes(&h, field.data(), strnlen(field.data(), MESSAGE_SIZE));
    }
    void operator()(const std::vector<int>& field, const int*) {
        mixBytes(&h, field.data(), sizeof(int) * field.size());
    }
    // The records hold ints only (static_asserted), so their bytes are their fields.
    template <class T, size_t N>
    void operator()(const std::array<T, N>& field, const std::array<T, N>&) {
        mixBytes(&h, field.data(), sizeof field);
    }
};

}  // namespace

void saveWorld(WorldSnapshot* w) {
    Save save{mapData && mapOri ? (size_t)mapLength * MAP_ROWS : 0};
    eachField(*w, save);
}

int restoreWorld(const WorldSnapshot* w) {
    size_t cells = w->mapData.size();
    if (w->mapOri.size() != cells) return -1;
    if ((size_t)mapLength * MAP_ROWS != cells || !mapData || !mapOri) {
        int* data = cells ? (int*)malloc(sizeof(int) * cells) : nullptr;
        int* ori = cells ? (int*)malloc(sizeof(int) * cells) : nullptr;
        if (cells && (!data || !ori)) {
            free(data);
            free(ori);
            return -1;
        }
        freeMap();
        mapData = data;
        mapOri = ori;
    }
    Restore restore;
    eachField(*w, restore);
    return 0;
}

unsigned long long digestWorld(const WorldSnapshot* w, const Figure* figure) {
    Digest digest;
    eachField(*w, digest);
    mixBytes(&digest.h, figure, sizeof *figure);
    return digest.h;
}
