// The effect header check over good and damaged WAV headers: everything
// it lets through the mixer loads, everything else is refused before the
// mixer sees it.
#include "audio/wavcheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "unit/audio/fixtures.h"

namespace {

using fixture::Bytes;

// Overwrites two bytes in place, low byte first, where fixture::putLE appends; at + 1 must lie
// inside b. For example 0xfffe is stored as fe ff.
void put16(Bytes& b, size_t at, unsigned v) {
    b[at] = (unsigned char)v;
    b[at + 1] = (unsigned char)(v >> 8);
}
// The four-byte counterpart of put16: the size of b stays the same, and at + 3 must be inside it.
void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = (unsigned char)(v >> (8 * i));
}

// Offsets in the 44-byte header of fixture::tinyWav.
constexpr size_t FORMAT = 20, CHANNELS = 22, RATE = 24, BLOCK_ALIGN = 32, BITS = 34, DATA_ID = 36, DATA_SIZE = 40;

// A chunk of n bytes of filler inserted before the "fmt " chunk.
Bytes withChunkBeforeFmt(const char* id, uint32_t n) {
    // 0.01 s at 22050 Hz gives 220 frames, so the file is 44 + 440 = 484 bytes and its RIFF size
    // field holds 476.
    Bytes w = fixture::tinyWav(0.01);
    Bytes chunk(id, id + 4);
    // The size field holds n as it is and no pad byte follows an odd n: with n = 9 the "fmt " id
    // lands at offset 29.
    fixture::putLE(chunk, n, 4);
    chunk.resize(chunk.size() + n, 0);
    // Offset 12 is just after "RIFF", the size and "WAVE". The RIFF size is not raised to cover
    // the new chunk, and the header offsets above no longer apply to the result.
    w.insert(w.begin() + 12, chunk.begin(), chunk.end());
    return w;
}

// The bytes come from a function, so each row builds its own file when the loop reaches it; ok is
// the exact return value expected, not just its truth.
struct Case {
    const char* what;
    std::function<Bytes()> bytes;
    int ok;
};

// The change works on a fresh file and may also resize it; no size field is adjusted afterwards.
Bytes changed(const std::function<void(Bytes&)>& change) {
    Bytes w = fixture::tinyWav(0.01);
    change(w);
    return w;
}

// Each refused row made with changed alters one thing in the file that the first row expects to
// pass, so the refusal can be put down to that. The data size that is 2 too large, for instance,
// is 484 - 44 + 2 = 442 where 440 bytes follow.
const Case cases[] = {
    {"our effects: 16-bit mono at 22050 Hz", [] { return fixture::tinyWav(0.01); }, 1},
    {"8-bit stereo at the lowest rate",
     [] {
         // Two channels of 8 bits still make a 2-byte block, so BLOCK_ALIGN can stay; the byte
         // rate at offset 28 also keeps the fixture's value.
         return changed([](Bytes& w) {
             put16(w, CHANNELS, 2);
             put16(w, BITS, 8);
             put32(w, RATE, WAV_MIN_RATE);
         });
     },
     1},
    {"the highest rate", [] { return changed([](Bytes& w) { put32(w, RATE, WAV_MAX_RATE); }); }, 1},
    {"a LIST chunk before the format", [] { return withChunkBeforeFmt("LIST", 10); }, 1},
    {"sample rate 1", [] { return changed([](Bytes& w) { put32(w, RATE, 1); }); }, 0},
    {"sample rate 10", [] { return changed([](Bytes& w) { put32(w, RATE, 10); }); }, 0},
    {"sample rate 50,000,000", [] { return changed([](Bytes& w) { put32(w, RATE, 50000000); }); }, 0},
    {"sample rate 0x7fffffff", [] { return changed([](Bytes& w) { put32(w, RATE, 0x7fffffff); }); }, 0},
    {"just below the lowest rate", [] { return changed([](Bytes& w) { put32(w, RATE, WAV_MIN_RATE - 1); }); }, 0},
    {"just above the highest rate", [] { return changed([](Bytes& w) { put32(w, RATE, WAV_MAX_RATE + 1); }); }, 0},
    {"no channels", [] { return changed([](Bytes& w) { put16(w, CHANNELS, 0); }); }, 0},
    {"three channels", [] { return changed([](Bytes& w) { put16(w, CHANNELS, 3); }); }, 0},
    {"24 bits", [] { return changed([](Bytes& w) { put16(w, BITS, 24); }); }, 0},
    {"0 bits", [] { return changed([](Bytes& w) { put16(w, BITS, 0); }); }, 0},
    {"8-bit mono with a block of 2 bytes", [] { return changed([](Bytes& w) { put16(w, BITS, 8); }); }, 0},
    {"16-bit stereo with a block of 2 bytes", [] { return changed([](Bytes& w) { put16(w, CHANNELS, 2); }); }, 0},
    {"a block alignment of 0", [] { return changed([](Bytes& w) { put16(w, BLOCK_ALIGN, 0); }); }, 0},
    {"ADPCM", [] { return changed([](Bytes& w) { put16(w, FORMAT, 2); }); }, 0},
    {"extensible format", [] { return changed([](Bytes& w) { put16(w, FORMAT, 0xfffe); }); }, 0},
    {"data reaching past the entry",
     [] { return changed([](Bytes& w) { put32(w, DATA_SIZE, (uint32_t)(w.size() - 44 + 2)); }); }, 0},
    {"data size near 4 GB", [] { return changed([](Bytes& w) { put32(w, DATA_SIZE, 0xfffffff0u); }); }, 0},
    {"no data chunk", [] { return changed([](Bytes& w) { memcpy(&w[DATA_ID], "junk", 4); }); }, 0},
    {"no sample in the data", [] { return changed([](Bytes& w) { put32(w, DATA_SIZE, 1); }); }, 0},
    {"an odd chunk before the format", [] { return withChunkBeforeFmt("LIST", 9); }, 0},
    // The mixer's reader fails on a chunk with no bytes, wherever it is.
    {"an empty chunk before the format", [] { return withChunkBeforeFmt("LIST", 0); }, 0},
    {"an empty chunk before the data",
     [] {
         return changed([](Bytes& w) {
             const unsigned char empty[] = {'j', 'u', 'n', 'k', 0, 0, 0, 0};
             // The format chunk ends at 20 + 16 = 36, so the insertion falls exactly between two
             // chunks and pushes the data chunk to offset 44.
             w.insert(w.begin() + DATA_ID, empty, empty + sizeof empty);
         });
     },
     0},
    {"another chunk in the format's place", [] { return withChunkBeforeFmt("junk", 4); }, 0},
    {"the 13-byte AIFF block",
     [] {
         // The literal is split because "A" is a hex digit and would otherwise be taken into the
         // \x00 escape.
         const char* t = "FORM\x05\x00\x00\x00" "AIFF\x00";
         // The length is given since the zeros inside would end a C string early: 4 + 4 + 4 + 1 =
         // 13, without the terminator.
         return Bytes(t, t + 13);
     },
     0},
    {"a RIFF size past the end", [] { return changed([](Bytes& w) { put32(w, 4, (uint32_t)w.size()); }); }, 0},
    {"a RIFF size that spells WAVE", [] { return changed([](Bytes& w) { memcpy(&w[4], "WAVE", 4); }); }, 0},
    {"RIFF of another kind", [] { return changed([](Bytes& w) { memcpy(&w[8], "AVI ", 4); }); }, 0},
    {"nothing", [] { return Bytes(); }, 0},
};

TEST(EffectWav, HeaderCases) {
    for (const Case& c : cases) {
        Bytes b = c.bytes();
        // A heap block of exactly the bytes: a read past it shows in the sanitizer build.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[b.size() + (b.empty() ? 1 : 0)]);
        // An empty vector's data() may be null, which memcpy must not be given even for zero
        // bytes.
        if (!b.empty()) memcpy(exact.get(), b.data(), b.size());
        EXPECT_EQ(isEffectWav(exact.get(), (long)b.size()), c.ok) << c.what;
    }
    // The length is that of a full header, so the refusal has to come from the null pointer and
    // not from a short size.
    EXPECT_EQ(isEffectWav(nullptr, 44), 0);
}

TEST(EffectWav, EveryCutOfAGoodFileBeforeItsFirstSampleIsRefused) {
    const Bytes w = fixture::tinyWav(0.01);
    // 46 is the 44-byte header plus one 16-bit sample, so the longest cut, 45 bytes, holds half a
    // sample.
    for (size_t n = 0; n < 46; n++) {
        std::unique_ptr<unsigned char[]> exact(new unsigned char[n + 1]);
        if (n > 0) memcpy(exact.get(), w.data(), n);
        // From n = 44 on the header is whole and still announces 440 data bytes, so only the
        // comparison with the given length can tell that they are not there.
        EXPECT_EQ(isEffectWav(exact.get(), (long)n), 0) << n << " bytes";
    }
}

}  // namespace
