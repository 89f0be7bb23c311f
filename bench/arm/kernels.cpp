// A portable scaler or the darkening run REPS times on the benchmark picture, for counting
// instructions under an emulator (bench/arm-count.sh): the count of one
// run is the difference between REPS 2 and REPS 1.
//   kernels zoom2|scale2x|smooth|darken BYTES REPS
#include <cstdlib>
#include <cstring>

#include "../picture.h"
#include "gfx/darken.h"
#include "gfx/scaler_kernels.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    Frame f(atoi(argv[2]));
    for (int i = atoi(argv[3]); i > 0; i--) {
        if (strcmp(argv[1], "zoom2") == 0)
            portableKernels.zoom2(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
        else if (strcmp(argv[1], "scale2x") == 0)
            portableKernels.scale2x(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
        else if (strcmp(argv[1], "darken") == 0)
            darkenPixels(f.src.data(), f.srcPitch, 192, f.bytes, f.mask());
        else
            portableKernels.smooth(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes, f.mask(), f.work.data());
    }
    return f.dst[12345] == 0x5a && f.src[123] == 0x5a;   // the output is used
}
