#include "SimdSupport.h"

#include <cstdlib>

namespace simd
{
namespace
{
    // SORVANE_BASELINE_SIMD in the environment keeps to the baseline build,
    // so that the tests can check it on machines that have AVX2.
    bool processorRunsWideCode()
    {
        if (std::getenv ("SORVANE_BASELINE_SIMD") != nullptr)
            return false;
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
        __builtin_cpu_init();
        return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma");
#else
        return false;
#endif
    }
}

const bool wideAvailable = processorRunsWideCode();
}
