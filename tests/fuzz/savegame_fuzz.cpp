// A savegame of any bytes: reading it gives a level 0 to 10 and never
// changes the file.
#include <cstdint>

#include "fuzz_dir.h"
#include "save/savegame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterFuzzDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFuzzFile("savegame.dat", data, size);
    const int saved = loadGame();
    FUZZ_CHECK(saved >= 0 && saved <= SAVED_LEVELS);
    FUZZ_CHECK(readFuzzFile("savegame.dat") == FuzzBytes(data, data + size));
    return 0;
}
