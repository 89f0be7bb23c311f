// The scalers' kernels on raw pixel memory, one set per way of running
// them: the portable set runs on every processor; the vector sets do the
// 2-byte work with the processor's vector registers and hand 3-byte
// pictures to the portable set. scalers.cpp picks one set at start-up.
#pragma once
#include <cstdint>

struct ScalerKernels {
    const char* name;   // "portable", "sse2", "avx2", "neon"
    void (*zoom2)(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel);
    void (*scale2x)(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel);
    void (*smooth)(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int bytesPerPixel, uint32_t lowMask,
                   uint8_t* work);
};

extern const ScalerKernels portableKernels;   // plain integer code
extern const ScalerKernels vec16Kernels;      // 16-byte vectors (SSE2, NEON); only where built
extern const ScalerKernels vec32Kernels;      // 32-byte vectors (AVX2); only on x86-64

