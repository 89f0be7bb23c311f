// modrender: plays modules through libmodplug with the game's mixer
// settings (22050 Hz, 16-bit stereo, oversampling and noise reduction,
// linear resampling, no looping) and writes one pass as a WAV file.
//   modrender IN.mod OUT.wav
//   modrender OUTDIR        every module of ./data/music.zda to OUTDIR/NAME.wav
//   modrender --figures     a table of figures for every module of the archive
// Prints each file's length in seconds.
#include "../common/wav_file.h"
#include "figures.h"
#include "res/files.h"
#include "res/safefile.h"
#include "res/zda.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <libmodplug/modplug.h>
#include <string>
#include <vector>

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

namespace {

bool writeWav(const std::string& path, const std::vector<unsigned char>& pcm) {
    std::vector<unsigned char> out = wavHeader(2, RATE, (uint32_t)pcm.size());
    out.insert(out.end(), pcm.begin(), pcm.end());
    return writeFileSafely(path.c_str(), out.data(), (long)out.size()) == 0;
}

bool renderTo(const std::string& name, const unsigned char* data, long size, const std::string& out) {
    std::vector<unsigned char> pcm;
    if (!render(data, size, pcm)) {
        fprintf(stderr, "modrender: %s does not play as a module that ends\n", name.c_str());
        return false;
    }
    if (!writeWav(out, pcm)) {
        fprintf(stderr, "modrender: cannot write %s\n", out.c_str());
        return false;
    }
    printf("%s: %.2f s\n", out.c_str(), pcm.size() / 4.0 / RATE);
    return true;
}

int renderFile(const char* in, const char* out) {
    long size = 0;
    unsigned char* data = loadBINFile(in, &size, ZDA_MAX_USIZE);
    if (!data) {
        fprintf(stderr, "modrender: cannot read %s\n", in);
        return 1;
    }
    bool ok = renderTo(in, data, size, out);
    free(data);
    return ok ? 0 : 1;
}

int renderArchive(const std::string& dir) {
    return forEachModule([&dir](const std::string& name, const unsigned char* data, long size) {
        return renderTo(name, data, size, dir + "/" + name + ".wav");
    }) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return renderFile(argv[1], argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--figures") return printFigures();
    if (argc == 2 && argv[1][0] != '-') return renderArchive(argv[1]);
    fprintf(stderr, "usage: modrender IN.mod OUT.wav\n       modrender OUTDIR\n       modrender --figures\n");
    return 1;
}
