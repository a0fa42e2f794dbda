#include "SimdSupport.h"

#include <algorithm>
#include <cstdlib>

namespace simd
{
std::vector<Feature> wideBuildFeatures()
{
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    __builtin_cpu_init();

    // GCC's avx2 and fma imply these too; a virtual machine may mask any one.
    return {
        { "avx2", __builtin_cpu_supports ("avx2") != 0 },
        { "fma", __builtin_cpu_supports ("fma") != 0 },
        { "avx", __builtin_cpu_supports ("avx") != 0 },
        { "xsave", __builtin_cpu_supports ("xsave") != 0 },
        { "popcnt", __builtin_cpu_supports ("popcnt") != 0 },
        { "sse4.2", __builtin_cpu_supports ("sse4.2") != 0 },
        { "sse4.1", __builtin_cpu_supports ("sse4.1") != 0 },
        { "ssse3", __builtin_cpu_supports ("ssse3") != 0 },
        { "sse3", __builtin_cpu_supports ("sse3") != 0 },
    };
#else
    return { { "wide kernels", false } };
#endif
}

namespace
{
    // SORVANE_BASELINE_SIMD in the environment keeps to the baseline build,
    // so that the tests can check it on machines that have AVX2.
    bool processorRunsWideCode()
    {
        if (std::getenv ("SORVANE_BASELINE_SIMD") != nullptr)
            return false;

        const auto features = wideBuildFeatures();
        return std::all_of (features.begin(), features.end(), [] (const Feature& f)
                            { return f.supported; });
    }
}

const bool wideAvailable = processorRunsWideCode();
}
