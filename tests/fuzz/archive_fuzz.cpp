// An archive of any bytes as ./data/gfx.zda: opening it, listing its table
// and reading every entry the table names must never read outside the file
// or the header, nor trust a size it has not checked.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "fuzz_dir.h"
#include "res/zda.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterFuzzDir();
    std::filesystem::create_directories("data");
    return 0;
}

static uint32_t le32(const unsigned char* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFuzzFile("data/gfx.zda", data, size);
    openArchives();
    const unsigned char* header = zda_full_header[ZDA_GFX];
    if (header) {
        // A loaded header holds its whole table: walk it as a lister would.
        const long headerSize = gp_zda_headersize(header);
        FUZZ_CHECK(headerSize >= ZDA_PREFIX_SIZE && (size_t)headerSize <= size);
        // The count is a signed field: below 1 the table is empty.
        const int32_t count = (int32_t)le32(header + 4);
        for (int32_t i = 0; i < count; i++) {
            const unsigned char* rec = header + ZDA_PREFIX_SIZE + (size_t)i * ZDA_RECORD_SIZE;
            FUZZ_CHECK(rec + ZDA_RECORD_SIZE <= header + headerSize);
            if (!memchr(rec, 0, ZDA_NAME_SIZE)) continue;
            long got = -1;
            unsigned char* entry = uncompressZDA(ZDA_GFX, (const char*)rec, &got);
            if (entry) FUZZ_CHECK(got >= 0 && got <= ZDA_MAX_USIZE);
            free(entry);
        }
    }
    // Archives that are not there find nothing.
    FUZZ_CHECK(!loadZDAFile(ZDA_MAPS, "glimb301", "bin", nullptr));
    closeArchives();
    return 0;
}
