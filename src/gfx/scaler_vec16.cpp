// The 2-byte scalers in 16-byte vectors: SSE2 on x86-64, NEON on arm64.
#include "gfx/scaler_vector.h"

typedef uint16_t Vec16 __attribute__((vector_size(16)));

const ScalerKernels vec16Kernels = {
#ifdef __aarch64__
    "neon",
#else
    "sse2",
#endif
    VectorSet<Vec16>::zoom2, VectorSet<Vec16>::scale2x, VectorSet<Vec16>::smooth};
