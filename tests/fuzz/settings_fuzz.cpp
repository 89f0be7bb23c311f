// A settings file of any bytes: reading it never goes past its end, and
// the file the game writes settles after one read-back (that read raises
// zero delays to their lower limits and gives unassigned buttons their
// defaults; after it, writing and reading change nothing), and no file
// leaves a control without a key and a button of its own.
#include <cstdint>

#include "fuzz_dir.h"
#include "input/settings.h"
#include "unit/input/settings_reset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterFuzzDir();
    return 0;
}

// Starts from the defaults, reads the file and writes it again.
static FuzzBytes rewrite() {
    resetSettings();
    loadConfig();
    FUZZ_CHECK(dumpConfig() == 1);
    return readFuzzFile("glimb3.cfg");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetSettings();
    loadConfig(data, (long)size);
    FUZZ_CHECK(controlsUsable());
    FUZZ_CHECK(dumpConfig() == 1);
    const FuzzBytes settled = rewrite();
    FUZZ_CHECK(rewrite() == settled);
    return 0;
}
