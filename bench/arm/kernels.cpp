// A portable scaler or the darkening on pictures, for counting
// instructions under an emulator (bench/arm-count.sh): each picture is
// worked once, counted alone (probe.h).
//   kernels zoom2|scale2x|smooth|darken BYTES [PICTURE.raw ...]
// A picture is 320x240 raw 16-bit 5-6-5 pixels (bench_frames --dump),
// widened to 8-8-8 for BYTES 3; without one, the benchmark picture.
// Built with -DNEON_KERNELS (arm64) it runs the NEON set instead.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../picture.h"
#include "../probe.h"
#include "gfx/darken.h"
#include "gfx/scaler_kernels.h"

namespace {

#ifdef NEON_KERNELS
const ScalerKernels& kernels = vec16Kernels;
#else
const ScalerKernels& kernels = portableKernels;
#endif

bool load(Frame& f, const char* path) {
    FILE* in = fopen(path, "rb");
    if (!in) return false;
    static uint16_t px[SRC_W * SRC_H];
    bool ok = fread(px, 2, SRC_W * SRC_H, in) == (size_t)SRC_W * SRC_H;
    fclose(in);
    for (int i = 0; ok && i < SRC_W * SRC_H; i++) {
        uint32_t p = px[i];
        uint32_t v = f.bytes == 2 ? p : (p >> 11 << 19 | (p >> 5 & 63) << 10 | (p & 31) << 3);
        f.put(i % SRC_W, i / SRC_W, v);
    }
    return ok;
}

void run(Frame& f, const char* kernel) {
    if (strcmp(kernel, "zoom2") == 0)
        kernels.zoom2(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
    else if (strcmp(kernel, "scale2x") == 0)
        kernels.scale2x(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
    else if (strcmp(kernel, "darken") == 0)
        darkenPixels(f.src.data(), f.srcPitch, 192, f.bytes, f.mask());
    else
        kernels.smooth(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes, f.mask(), f.work.data());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Frame f(atoi(argv[2]));
    for (int i = 3; i < argc || i == 3; i++) {
        if (i < argc && !load(f, argv[i])) return 1;
        probe(argv[1], [&] { run(f, argv[1]); });
    }
    return f.dst[12345] == 0x5a && f.src[123] == 0x5a;   // the output is used
}
