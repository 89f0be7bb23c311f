// One pass of a module with the game's mixer settings (22050 Hz, 16-bit
// stereo, oversampling and noise reduction, linear resampling, no
// looping), and a walk over the modules of ./data/music.zda.
#include "playback.h"

#include "res/zda.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libmodplug/modplug.h>

constexpr long MAX_SECONDS = 20 * 60;   // a pass that never ends is a broken module

bool render(const unsigned char* data, long size, std::vector<unsigned char>& pcm) {
    ModPlug_Settings s;
    ModPlug_GetSettings(&s);
    s.mFlags = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION;
    s.mChannels = 2;
    s.mBits = 16;
    s.mFrequency = RATE;
    s.mResamplingMode = MODPLUG_RESAMPLE_LINEAR;
    s.mLoopCount = 0;
    ModPlug_SetSettings(&s);
    ModPlugFile* m = ModPlug_Load(data, (int)size);
    if (!m) return false;
    unsigned char buf[4096];
    int n;
    while ((n = ModPlug_Read(m, buf, sizeof buf)) > 0 && (long)pcm.size() < MAX_SECONDS * RATE * 4)
        pcm.insert(pcm.end(), buf, buf + n);
    ModPlug_Unload(m);
    return n == 0;
}

bool forEachModule(const std::function<bool(const std::string&, const unsigned char*, long)>& visit) {
    openArchives();
    const unsigned char* h = zda_full_header[ZDA_MUSIC];
    if (!h) {
        fprintf(stderr, "modrender: cannot read ./data/music.zda\n");
        return false;
    }
    // Signed, as the reader counts it: the table it checked holds no more.
    const int64_t count = (int32_t)(h[4] | h[5] << 8 | h[6] << 16 | (uint32_t)h[7] << 24);
    int failed = 0, visited = 0;
    for (int64_t i = 0; i < count; i++) {
        char name[ZDA_NAME_SIZE];
        memcpy(name, h + ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE * i, ZDA_NAME_SIZE);
        name[ZDA_NAME_SIZE - 1] = 0;
        std::string entry = name;
        if (entry.size() < 5 || entry.compare(entry.size() - 4, 4, ".mod") != 0) continue;
        long size = 0;
        unsigned char* data = uncompressZDA(ZDA_MUSIC, name, &size);
        if (!data) {
            fprintf(stderr, "modrender: cannot read %s from music.zda\n", name);
            failed++;
            continue;
        }
        if (!visit(entry.substr(0, entry.size() - 4), data, size)) failed++;
        free(data);
        visited++;
    }
    closeArchives();
    if (visited == 0) fprintf(stderr, "modrender: music.zda holds no modules\n");
    return failed == 0 && visited > 0;
}
