// All counts in sample headers are big-endian 16-bit words. Unused order
// entries stay 0; the restart byte is 127 (the game does its own looping).
#include "modfile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// A fixed-width field: the resize zero-fills all size bytes, then the name is copied over the
// start. A name that fills or exceeds the field is cut there and has no closing zero.
void putName(std::vector<unsigned char>& out, const std::string& name, size_t size) {
    size_t at = out.size();
    out.resize(at + size, 0);
    memcpy(&out[at], name.data(), std::min(name.size(), size));
}

// Takes a byte count but stores words, high byte first: 300 bytes become 150 words, written as 0
// and 150. An odd count rounds down.
void putWord(std::vector<unsigned char>& out, int bytes) {
    int words = bytes / 2;
    out.push_back((unsigned char)(words >> 8));
    out.push_back((unsigned char)words);
}

}  // namespace

std::vector<unsigned char> moduleBytes(const Song& song, const std::vector<SampleData>& samples) {
    std::vector<unsigned char> out;
    putName(out, song.title, 20);
    for (int i = 0; i < MOD_SAMPLES; i++) {
        if (i < (int)samples.size()) {
            const SampleData& d = samples[i];
            putName(out, song.samples[i].name, 22);
            putWord(out, (int)d.data.size());
            out.push_back(0);   // finetune
            out.push_back((unsigned char)song.samples[i].volume);
            putWord(out, d.loopStart);
            putWord(out, d.loopLength ? d.loopLength : 2);   // one word: no loop
        } else {
            putName(out, "", 22);
            putWord(out, 0);
            out.push_back(0);
            out.push_back(0);
            putWord(out, 0);
            putWord(out, 2);
        }
    }
    out.push_back((unsigned char)song.order.size());
    out.push_back(127);
    for (int i = 0; i < MOD_ORDERS; i++) out.push_back(i < (int)song.order.size() ? (unsigned char)song.order[i] : 0);
    putName(out, "M.K.", 4);
    for (const Pattern& p : song.patterns)
        for (const auto& row : p.cells)
            for (const Cell& c : row) {
                // A cell splits its sample number around the period. Sample 18 (0x12), period 428
                // (0x1AC), effect 0xC and param 32 give 0x11 0xAC 0x2C 0x20. A negative note
                // writes period 0.
                int period = c.note >= 0 ? notePeriod(c.note) : 0;
                out.push_back((unsigned char)((c.sample & 0xF0) | (period >> 8)));
                out.push_back((unsigned char)(period & 0xFF));
                out.push_back((unsigned char)(((c.sample & 0x0F) << 4) | c.effect));
                out.push_back((unsigned char)c.param);
            }
    // The data carries no markers, so it must follow in header order; a player finds each sample
    // by adding up the lengths.
    for (const SampleData& d : samples) out.insert(out.end(), d.data.begin(), d.data.end());
    return out;
}
