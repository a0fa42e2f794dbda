#include "SimdSupport.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace simd
{
std::vector<Feature> featuresOf (Level build)
{
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    __builtin_cpu_init();

    // What GCC enables for each target string; a virtual machine may mask any one.
    std::vector<Feature> features {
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
    if (build == Level::widest)
        features.push_back ({ "avx512f", __builtin_cpu_supports ("avx512f") != 0 });

    return build == Level::base ? std::vector<Feature> {} : features;
#else
    return { { "vector kernels", build == Level::base } };
#endif
}

namespace
{
    bool runs (Level build)
    {
        const auto features = featuresOf (build);
        return std::all_of (features.begin(), features.end(), [] (const Feature& f)
                            { return f.supported; });
    }

    // SORVANE_SIMD in the environment caps the level ("base" or "wide"), so
    // that the tests and benchmarks can run each build on a machine that has more.
    Level widestThatRuns()
    {
        const char* cap = std::getenv ("SORVANE_SIMD");
        const std::string limit = cap != nullptr ? cap : "";

        if (limit != "base" && limit != "wide" && runs (Level::widest))
            return Level::widest;
        if (limit != "base" && runs (Level::wide))
            return Level::wide;
        return Level::base;
    }
}

const Level level = widestThatRuns();
}
