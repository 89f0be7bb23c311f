// The scalers' entry points: the kernel set chosen at start-up.
#include "gfx/scalers.h"

#include <cstdlib>
#include <cstring>

#include "gfx/scaler_kernels.h"

namespace {

// Every set this build holds and this processor runs, the portable one
// first and the fastest last.
const ScalerKernels* const* availableSets(int* count) {
    static const ScalerKernels* sets[3];
    static int n = 0;
    if (n == 0) {
        sets[n++] = &portableKernels;
#if defined(G3_VECTOR_SCALERS) && defined(__x86_64__)
        sets[n++] = &vec16Kernels;
        if (__builtin_cpu_supports("avx2")) sets[n++] = &vec32Kernels;
#elif defined(G3_VECTOR_SCALERS) && defined(__aarch64__)
        sets[n++] = &vec16Kernels;
#endif
    }
    *count = n;
    return sets;
}

// G3_SIMD=0 in the environment keeps the portable set; G3_SIMD=name picks
// that set when this processor runs it. Otherwise the fastest set.
int startPath() {
    int n;
    const ScalerKernels* const* sets = availableSets(&n);
    const char* simd = getenv("G3_SIMD");
    if (simd && strcmp(simd, "0") == 0) return 0;
    for (int i = 0; simd && i < n; i++)
        if (strcmp(simd, sets[i]->name) == 0) return i;
    return n - 1;
}

int& currentPath() {
    static int path = startPath();
    return path;
}

const ScalerKernels& kernels() {
    int n;
    return *availableSets(&n)[currentPath()];
}

}  // namespace

int scalerPathCount() {
    int n;
    availableSets(&n);
    return n;
}

const char* scalerPathName(int path) {
    int n;
    const ScalerKernels* const* sets = availableSets(&n);
    return path >= 0 && path < n ? sets[path]->name : nullptr;
}

int scalerPath() { return currentPath(); }

bool useScalerPath(int path) {
    if (path < 0 || path >= scalerPathCount()) return false;
    currentPath() = path;
    return true;
}

void zoom2Pixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
    kernels().zoom2(src, srcPitch, dst, dstPitch, bytesPerPixel);
}

void scale2xPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel) {
    kernels().scale2x(src, srcPitch, dst, dstPitch, bytesPerPixel);
}

void antiAlias2Pixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel,
                      uint32_t lowMask, uint8_t* work) {
    kernels().smooth(src, srcPitch, dst, dstPitch, bytesPerPixel, lowMask, work);
}
