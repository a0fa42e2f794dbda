#include "SimdSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

extern "C" const char* const featuresEnabledForWideBuild[];

namespace
{
std::set<std::string> namesOf (const std::vector<simd::Feature>& features)
{
    std::set<std::string> names;
    for (const auto& f : features)
        names.insert (f.name);
    return names;
}
}

// A feature the kernels are built for but the start-up check does not test
// would reach a processor that lacks it as an illegal instruction.
TEST (SimdBuild, TheStartUpCheckTestsExactlyTheFeaturesTheWideKernelsAreBuiltFor)
{
    std::set<std::string> built;
    for (auto* name = featuresEnabledForWideBuild; *name != nullptr; ++name)
        built.insert (*name);

    EXPECT_FALSE (built.empty());
    EXPECT_EQ (namesOf (simd::wideBuildFeatures()), built);
}

TEST (SimdBuild, TheWideKernelsRunOnlyWhereEveryCheckedFeatureIsPresent)
{
    const auto features = simd::wideBuildFeatures();
    const bool allPresent = std::all_of (features.begin(), features.end(), [] (const simd::Feature& f)
                                         { return f.supported; });
    const bool forcedToBaseline = std::getenv ("SORVANE_BASELINE_SIMD") != nullptr;
    EXPECT_EQ (simd::wideAvailable, allPresent && ! forcedToBaseline);
}
