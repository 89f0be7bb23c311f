// The 2-byte scalers in 32-byte AVX2 vectors; this file is compiled for
// AVX2 and its set is used only when the processor has it.
#include "gfx/scaler_vector.h"

typedef uint16_t Vec32 __attribute__((vector_size(32)));

const ScalerKernels vec32Kernels = {"avx2", VectorSet<Vec32>::zoom2, VectorSet<Vec32>::scale2x,
                                    VectorSet<Vec32>::smooth};
