// Small audio fixtures built in memory: a one-pattern 4-channel ProTracker
// module, a 16-bit mono WAV, and archives packed with zdatool, so the
// player and the loaders can be checked without the game's content.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

using Bytes = std::vector<unsigned char>;

inline void putBE16(Bytes& b, size_t at, unsigned v) {
    b[at] = (unsigned char)(v >> 8);
    b[at + 1] = (unsigned char)v;
}

inline void putLE(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; i++) b.push_back((unsigned char)(v >> (8 * i)));
}

// One pattern of `rows` rows at `speed` ticks per row (0.02 s a tick at
// tempo 125): a looped square wave at C-2 sounds for the first half and is
// cut to volume 0 for the second, so a pass has a loud start and a quiet end.
inline Bytes tinyModule(int rows = 8, int speed = 3) {
    const int sampleBytes = 128;
    Bytes m(20 + 31 * 30 + 2 + 128 + 4, 0);
    memcpy(m.data(), "fixture", 7);
    size_t s1 = 20;
    memcpy(&m[s1], "square", 6);
    putBE16(m, s1 + 22, sampleBytes / 2);   // length in words
    m[s1 + 25] = 64;                         // volume
    putBE16(m, s1 + 26, 0);                  // loop start
    putBE16(m, s1 + 28, sampleBytes / 2);    // loop length: the whole sample
    for (int i = 1; i < 31; i++) putBE16(m, 20 + i * 30 + 28, 1);   // no loop
    size_t song = 20 + 31 * 30;
    m[song] = 1;      // one order
    m[song + 1] = 127;
    memcpy(&m[song + 2 + 128], "M.K.", 4);
    Bytes pattern(64 * 4 * 4, 0);
    auto cell = [&](int row, int ch, int sample, int period, int effect, int param) {
        unsigned char* c = &pattern[(row * 4 + ch) * 4];
        c[0] = (unsigned char)((sample & 0xf0) | (period >> 8));
        c[1] = (unsigned char)(period & 0xff);
        c[2] = (unsigned char)(((sample & 0x0f) << 4) | effect);
        c[3] = (unsigned char)param;
    };
    cell(0, 0, 1, 428, 0xf, speed);
    cell(rows / 2, 0, 0, 0, 0xc, 0);          // volume 0
    cell(rows - 1, 1, 0, 0, 0xd, 0);          // break: the order list runs out
    m.insert(m.end(), pattern.begin(), pattern.end());
    for (int i = 0; i < sampleBytes; i++) m.push_back((unsigned char)((i % 32) < 16 ? 100 : -100));
    return m;
}

// A 16-bit mono WAV of a 440 Hz tone.
inline Bytes tinyWav(double seconds, int rate = 22050) {
    int frames = (int)(seconds * rate);
    Bytes w;
    w.reserve(44 + 2 * (size_t)frames);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; i++) w.push_back((unsigned char)t[i]);
    };
    tag("RIFF");
    putLE(w, 36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    putLE(w, 16, 4);
    putLE(w, 1, 2);   // PCM
    putLE(w, 1, 2);   // mono
    putLE(w, rate, 4);
    putLE(w, rate * 2, 4);
    putLE(w, 2, 2);
    putLE(w, 16, 2);
    tag("data");
    putLE(w, frames * 2, 4);
    for (int i = 0; i < frames; i++) putLE(w, (uint32_t)(int16_t)(8000 * std::sin(i * 2 * M_PI * 440 / rate)), 2);
    return w;
}

// Packs entries (name with extension, bytes) into data/NAME.zda of the
// working directory with the game's own packer; true on success.
inline bool packArchive(const std::string& archive, const std::vector<std::pair<std::string, Bytes>>& entries) {
    namespace fs = std::filesystem;
    fs::create_directories("data");
    fs::path dir = fs::path("data") / (archive + ".src");
    fs::create_directories(dir);
    std::string cmd = std::string(G3_TOOLS_DIR) + "/zdatool pack data/" + archive + ".zda";
    for (auto& [name, bytes] : entries) {
        std::ofstream(dir / name, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
        cmd += " " + (dir / name).string();
    }
    cmd += " >/dev/null";
    bool ok = std::system(cmd.c_str()) == 0;
    fs::remove_all(dir);
    return ok;
}

}  // namespace fixture
