// A hiscore file of any bytes. A good file (a whole table of plausible
// entries) is never rewritten; any other file is replaced by one that
// holds exactly the table the game now plays with.
#include <cstdint>
#include <cstring>

#include "fuzz_dir.h"
#include "save/hiscores.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterFuzzDir();
    return 0;
}

static FuzzBytes encodedTable() {
    FuzzBytes bytes(HISCORE_BYTES);
    std::memcpy(bytes.data(), hiscores.data(), HISCORE_BYTES);
    codebuf(bytes.data(), HISCORE_BYTES, HISCORE_SEED);
    return bytes;
}

static bool goodFile(const FuzzBytes& file) {
    if (file.size() < (size_t)HISCORE_BYTES) return false;
    FuzzBytes plain(file.begin(), file.begin() + HISCORE_BYTES);
    decodebuf(plain.data(), HISCORE_BYTES, HISCORE_SEED);
    for (int i = 0; i < HISCORE_COUNT; i++) {
        Hiscore e;
        std::memcpy(&e, plain.data() + i * sizeof e, sizeof e);
        if (e.end != 0 || e.score < 0 || e.score > HISCORE_MAX_SCORE || e.origin > ORIGIN_TAMPER) return false;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzBytes input(data, data + size);
    writeFuzzFile("hiscores.dat", data, size);
    loadHiscores(1234);
    for (const Hiscore& e : hiscores) {
        FUZZ_CHECK(e.end == 0);
        FUZZ_CHECK(e.score >= 0 && e.score <= HISCORE_MAX_SCORE);
    }
    const FuzzBytes after = readFuzzFile("hiscores.dat");
    if (goodFile(input)) {
        FUZZ_CHECK(after == input);
    } else {
        FUZZ_CHECK(after == encodedTable());
    }
    return 0;
}
