// The archive reader against archives built here, good and broken.
#include "res/zda.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tmpdir.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Entry {
    std::string name;
    Bytes plain;
    long usizeDelta = 0;   // added to the recorded usize
    long csizeDelta = 0;   // added to the recorded csize
    long offsetDelta = 0;  // added to the recorded offset
};

void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = (unsigned char)(v >> (8 * i));
}

uint32_t get32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((uint32_t)b[at + 3] << 24);
}

// Packs an archive with the game's packer, then puts in the faults asked for.
Bytes buildArchive(const std::vector<Entry>& entries, int countOverride = -999, long headerSizeDelta = 0) {
    std::vector<ZdaEntry> list;
    for (const Entry& e : entries) list.push_back({e.name.c_str(), e.plain.data(), (long)e.plain.size()});
    long size = 0;
    unsigned char* packed = packZDA(list.data(), (int)list.size(), &size);
    if (!packed) return Bytes();
    Bytes archive(packed, packed + size);
    free(packed);
    for (size_t i = 0; i < entries.size(); i++) {
        size_t rec = ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE * i;
        put32(archive, rec + 40, (uint32_t)(get32(archive, rec + 40) + entries[i].usizeDelta));
        put32(archive, rec + 44, (uint32_t)(get32(archive, rec + 44) + entries[i].csizeDelta));
        put32(archive, rec + 48, (uint32_t)(get32(archive, rec + 48) + entries[i].offsetDelta));
    }
    if (countOverride != -999) put32(archive, 4, (uint32_t)countOverride);
    put32(archive, 8, (uint32_t)(get32(archive, 8) + headerSizeDelta));
    return archive;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The reader's allocator, counting: the largest block it was asked for.
size_t largestBlock = 0;
void* countingAlloc(size_t bytes) {
    largestBlock = std::max(largestBlock, bytes);
    return malloc(bytes);
}

struct ZdaTest : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        std::filesystem::create_directory("data");
        zdaAlloc = countingAlloc;
        largestBlock = 0;
    }
    void TearDown() override {
        closeArchives();
        zdaAlloc = malloc;
    }
    void write(const char* archive, const Bytes& bytes) {
        std::ofstream(std::string("data/") + archive + ".zda", std::ios::binary)
            .write((const char*)bytes.data(), (std::streamsize)bytes.size());
    }
    // The entry as a string, or "<null>"; size reported in *size.
    std::string load(int index, const char* name, const char* ext, long* size = nullptr) {
        unsigned char* p = loadZDAFile(index, name, ext, size);
        if (!p) return "<null>";
        long n = size ? *size : 0;
        std::string s((const char*)p, (size_t)n);
        free(p);
        return s;
    }
};

TEST_F(ZdaTest, ReadsEntriesByExactNameFirstRecordWinning) {
    std::string name39(35, 'n');   // 35 + ".bmp" = 39 characters
    write("gfx", buildArchive({{"logo.bmp", text("LOGO")},
                               {"x.bmp", text("A")},
                               {"logo.bmp", text("SECOND")},
                               {name39 + ".bmp", text("LONG NAME")}}));
    openArchives();
    long size = -1;
    EXPECT_EQ(load(ZDA_GFX, "logo", "bmp", &size), "LOGO");
    EXPECT_EQ(size, 4);
    EXPECT_EQ(load(ZDA_GFX, "x", "bmp", &size), "A");   // one byte: seed XOR first byte only
    EXPECT_EQ(load(ZDA_GFX, name39.c_str(), "bmp", &size), "LONG NAME");
    EXPECT_EQ(load(ZDA_GFX, "LOGO", "bmp", &size), "<null>");
    EXPECT_EQ(load(ZDA_GFX, "logo", "BMP", &size), "<null>");
    EXPECT_EQ(load(ZDA_MUSIC, "logo", "bmp", &size), "<null>");   // archive missing
}

// Opening the archives again (a second start of the reader) must not keep
// the first files open; the headers it drops show in the leak checker of
// the sanitizer build.
TEST_F(ZdaTest, OpeningAgainKeepsOneFileEach) {
    for (const char* a : {"gfx", "music", "maps", "sound"}) write(a, buildArchive({{"e.bin", text("E")}}));
    auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
    };
    openArchives();
    const auto once = openFiles();
    for (int i = 0; i < 20; i++) openArchives();
    EXPECT_EQ(openFiles(), once);
    long size = 0;
    EXPECT_EQ(load(ZDA_SOUND, "e", "bin", &size), "E");
    closeArchives();
    EXPECT_EQ(openFiles(), once - ZDA_ARCHIVES);
}

TEST_F(ZdaTest, TwoLoadsGiveIndependentEqualBlocks) {
    write("maps", buildArchive({{"glimb301.bin", text("MAPDATA")}}));
    openArchives();
    long a = 0, b = 0;
    unsigned char* p = loadZDAFile(ZDA_MAPS, "glimb301", "bin", &a);
    unsigned char* q = loadZDAFile(ZDA_MAPS, "glimb301", "bin", &b);
    ASSERT_TRUE(p && q);
    EXPECT_NE(p, q);
    EXPECT_EQ(std::string((char*)p, a), std::string((char*)q, b));
    free(p);
    free(q);
}

TEST_F(ZdaTest, MissingArchiveLeavesSizeUntouched) {
    openArchives();
    long size = 1234;
    EXPECT_EQ(loadZDAFile(ZDA_SOUND, "klonk", "wav", &size), nullptr);
    EXPECT_EQ(size, 1234);
}

TEST_F(ZdaTest, UsizeLargerThanDataReportsRealSizeSmallerFails) {
    write("gfx", buildArchive({{"big.bmp", text("HELLO"), +100}, {"small.bmp", text("HELLO"), -2}}));
    openArchives();
    long size = 0;
    EXPECT_EQ(load(ZDA_GFX, "big", "bmp", &size), "HELLO");
    EXPECT_EQ(size, 5);
    EXPECT_EQ(load(ZDA_GFX, "small", "bmp", &size), "<null>");
}

// Archives that must count as missing, and entries that must not be found.
struct Broken {
    const char* what;
    Bytes bytes;
};

TEST_F(ZdaTest, BrokenArchivesFindNothing) {
    Bytes wrongMagic = buildArchive({{"a.bmp", text("A")}});
    wrongMagic[0] = 'X';
    Bytes truncated = buildArchive({{"a.bmp", text("AAAA")}});
    truncated.resize(ZDA_PREFIX_SIZE + 20);
    std::vector<Broken> cases = {
        {"wrong magic", wrongMagic},
        {"count 0", buildArchive({{"a.bmp", text("A")}}, 0)},
        {"count negative", buildArchive({{"a.bmp", text("A")}}, -3)},
        {"table longer than headerSize", buildArchive({{"a.bmp", text("A")}}, 2)},
        {"headerSize past end of file", buildArchive({{"a.bmp", text("A")}}, -999, 100000)},
        {"headerSize below the table", buildArchive({{"a.bmp", text("A")}}, -999, -10)},
        {"file cut inside the table", truncated},
        // 52 * count is 2^36 + 12: a table size counted in 32 bits would wrap
        // to 24 bytes and let the lookup walk far past the header block.
        {"count whose table size wraps in 32 bits", buildArchive({{"a.bmp", text("A")}}, 0x4ec4ec4f)},
        {"empty file", Bytes()},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        write("gfx", c.bytes);
        largestBlock = 0;
        openArchives();
        EXPECT_EQ(load(ZDA_GFX, "a", "bmp"), "<null>");
        // A size the file cannot hold is refused before anything is taken
        // for it, not found out by the short read after.
        EXPECT_LE(largestBlock, c.bytes.size());
        closeArchives();
    }
}

TEST_F(ZdaTest, EntriesThatDoNotFitTheFileAreNotFound) {
    Entry pastEnd{"past.bmp", text("DATA")};
    pastEnd.offsetDelta = 1000;
    Entry csizeTooBig{"csize.bmp", text("DATA")};
    csizeTooBig.csizeDelta = 1000;
    Entry usizeHuge{"huge.bmp", text("DATA")};
    usizeHuge.usizeDelta = 0x7ffffff0;
    Entry ok{"ok.bmp", text("FINE")};
    const Bytes archive = buildArchive({pastEnd, csizeTooBig, usizeHuge, ok});
    write("gfx", archive);
    openArchives();
    EXPECT_EQ(load(ZDA_GFX, "past", "bmp"), "<null>");
    EXPECT_EQ(load(ZDA_GFX, "csize", "bmp"), "<null>");
    EXPECT_EQ(load(ZDA_GFX, "huge", "bmp"), "<null>");
    EXPECT_LE(largestBlock, archive.size()) << "a stored size beyond the file's end was allocated";
    long size = 0;
    EXPECT_EQ(load(ZDA_GFX, "ok", "bmp", &size), "FINE");
}

// headerSize + offset lies past 4 GiB, beyond the file; added in 32 bits it
// would wrap to the good entry data and load it.
TEST_F(ZdaTest, OffsetThatWrapsIn32BitsIsNotFound) {
    const Bytes plain = buildArchive({{"a.bmp", text("WRAPPED")}});
    const long stored = (long)plain.size() - (ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE);
    Entry wrapped{"a.bmp", text("WRAPPED")};
    wrapped.offsetDelta = -stored;   // offset 2^32 - stored, as the field holds it
    write("gfx", buildArchive({wrapped}, -999, stored));
    openArchives();
    ASSERT_NE(zda_full_header[ZDA_GFX], nullptr);
    EXPECT_EQ(gp_zda_offset(zda_full_header[ZDA_GFX], "a.bmp"), (int64_t{1} << 32) + ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE);
    EXPECT_EQ(load(ZDA_GFX, "a", "bmp"), "<null>");
}

// A FIFO in place of an archive: opening it would wait for a writer for
// ever. A writer that keeps trying beside the reader sees whether anyone
// ever opened the FIFO to read it.
TEST_F(ZdaTest, FifoInPlaceOfAnArchiveIsNeverOpened) {
    write("gfx", buildArchive({{"a.bmp", text("A")}}));
    ASSERT_EQ(mkfifo("data/maps.zda", 0600), 0);
    std::atomic<bool> stop = false, readerSeen = false;
    std::thread writer([&] {
        while (!stop) {
            int fd = open("data/maps.zda", O_WRONLY | O_NONBLOCK);   // fails while no one reads
            if (fd >= 0) {
                readerSeen = true;
                close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    openArchives();
    EXPECT_EQ(load(ZDA_MAPS, "a", "bmp"), "<null>");
    stop = true;
    writer.join();
    EXPECT_FALSE(readerSeen);
    EXPECT_EQ(zda_file[ZDA_MAPS], nullptr);
    long size = 0;
    EXPECT_EQ(load(ZDA_GFX, "a", "bmp", &size), "A");   // the other archives open as usual
}

TEST_F(ZdaTest, ReopensAClosedFileOnTheNextRead) {
    write("music", buildArchive({{"y.jingle.mod", text("MOD")}}));
    openArchives();
    closeID(ZDA_MUSIC);
    EXPECT_EQ(zda_file[ZDA_MUSIC], nullptr);
    long size = 0;
    EXPECT_EQ(load(ZDA_MUSIC, "y.jingle", "mod", &size), "MOD");
    EXPECT_EQ(loadZDAHeader(ZDA_MUSIC), 1);   // already loaded
}

TEST(ZdaPack, RefusesWhatTheReaderCouldNotFind) {
    const unsigned char byte = 'A';
    const std::string longest(ZDA_NAME_SIZE - 1, 'n'), tooLong(ZDA_NAME_SIZE, 'n');
    const struct {
        ZdaEntry entry;
        bool packed;
    } cases[] = {
        {{"a.bin", &byte, 1}, true},          {{longest.c_str(), &byte, 1}, true},
        {{"", &byte, 1}, false},              {{tooLong.c_str(), &byte, 1}, false},
        {{"empty.bin", &byte, 0}, false},     {{"big.bin", &byte, ZDA_MAX_USIZE + 1}, false},
    };
    for (const auto& c : cases) {
        long size = -1;
        unsigned char* archive = packZDA(&c.entry, 1, &size);
        EXPECT_EQ(archive != nullptr, c.packed) << "'" << c.entry.name << "' of " << c.entry.size;
        if (archive) {
            EXPECT_EQ(gp_zda_usize(archive, c.entry.name), 1);
        }
        free(archive);
    }
}

// 65 entries of the largest size may need more than 4 GiB: the positions of
// the last ones would not fit their fields (and in 32 bits the room to pack
// them in would wrap round and be overrun).
TEST(ZdaPack, RefusesAnArchiveBeyondItsThirtyTwoBitPositions) {
    const std::vector<unsigned char> big((size_t)ZDA_MAX_USIZE);
    std::vector<std::string> names;
    for (int i = 0; i < 65; i++) names.push_back("e" + std::to_string(i) + ".bin");
    std::vector<ZdaEntry> entries;
    for (const std::string& n : names) entries.push_back({n.c_str(), big.data(), ZDA_MAX_USIZE});
    long size = -1;
    EXPECT_EQ(packZDA(entries.data(), (int)entries.size(), &size), nullptr);
    EXPECT_EQ(size, -1);
}

TEST(ZdaScramble, ChainedXorRoundTripsAndDependsOnSeed) {
    Bytes plain = text("chained xor of the archive entries");
    Bytes s = plain;
    zdaScramble(s.data(), (long)s.size());
    EXPECT_EQ(s[0], (unsigned char)(plain[0] ^ ZDA_SEED));
    EXPECT_EQ(s[5], (unsigned char)(plain[5] ^ plain[4]));
    zdaDescramble(s.data(), (long)s.size());
    EXPECT_EQ(s, plain);
}

TEST(ZdaAccessors, RejectNullAndWrongMagic) {
    unsigned char junk[64] = {'Z', 'D', 'B', 0};
    EXPECT_EQ(gp_zda_headersize(nullptr), 0);
    EXPECT_EQ(gp_zda_headersize(junk), 0);
    EXPECT_EQ(gp_zda_usize(junk, "a"), 0);
    EXPECT_EQ(gp_zda_csize(nullptr, "a"), 0);
    EXPECT_EQ(gp_zda_offset(junk, "a"), 0);
}

}  // namespace

namespace {

// Damaged archives: random bytes changed anywhere in a good archive, or the
// file cut short. Every lookup must come back with a whole entry or null,
// never read outside what it allocated (the sanitizer build checks that).
TEST_F(ZdaTest, RandomDamageNeverReadsPastWhatItHas) {
    std::vector<Entry> entries;
    for (int i = 0; i < 6; i++) {
        Bytes plain(50 + 97 * i);
        for (size_t k = 0; k < plain.size(); k++) plain[k] = (unsigned char)(k * 31 + i);
        entries.push_back({"e" + std::to_string(i) + ".bin", plain});
    }
    const Bytes good = buildArchive(entries);
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (int round = 0; round < 400; round++) {
        Bytes bad = good;
        if (round % 4 == 3) {
            bad.resize(next() % bad.size());
        } else {
            int flips = 1 + (int)(next() % 8);
            for (int f = 0; f < flips; f++) {
                // Mostly the header, where the sizes and offsets are.
                size_t at = next() % 2 ? next() % (ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE * entries.size()) : next() % bad.size();
                bad[at] = (unsigned char)next();
            }
        }
        write("maps", bad);
        openArchives();
        for (int i = 0; i < 6; i++) {
            long size = -1;
            unsigned char* p = loadZDAFile(ZDA_MAPS, ("e" + std::to_string(i)).c_str(), "bin", &size);
            if (p) {
                ASSERT_GT(size, 0);
                volatile unsigned char last = p[size - 1];   // the whole reported length is ours
                (void)last;
                free(p);
            }
        }
        closeArchives();
    }
}

}  // namespace
