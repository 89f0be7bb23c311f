// modrender: plays modules through libmodplug with the game's mixer
// settings (22050 Hz, 16-bit stereo, oversampling and noise reduction,
// linear resampling, no looping) and writes one pass as a WAV file.
//   modrender IN.mod OUT.wav
//   modrender OUTDIR        every module of ./data/music.zda to OUTDIR/NAME.wav
//   modrender --figures     a table of figures for every module of the archive
// Prints each file's length in seconds.
#include "../common/wav_file.h"
#include "figures.h"
#include "playback.h"
#include "res/files.h"
#include "res/safefile.h"
#include "res/zda.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
