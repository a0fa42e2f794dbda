/*
 * Checks that the start-up check in simd::featuresOf tests exactly the feature names the compiler
 * enabled for the wide and widest builds. It also checks that simd::level is the widest build
 * whose every feature is present, capped by the SORVANE_SIMD environment variable. The compiler's
 * lists come from C arrays ending in a null pointer.
 */
#include "SimdSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

// Defined in C with extern "C" linkage; the second namesOf overload walks each array up to its
// null entry.
extern "C" const char* const featuresEnabledForWideBuild[];
extern "C" const char* const featuresEnabledForWidestBuild[];

namespace
{
std::set<std::string> namesOf (const std::vector<simd::Feature>& features)
{
    std::set<std::string> names;
    for (const auto& f : features)
        names.insert (f.name);
    return names;
}

std::set<std::string> namesOf (const char* const* list)
{
    std::set<std::string> names;
    // The list must end in nullptr or the loop runs past the array; a name listed twice counts
    // once in the set.
    for (; *list != nullptr; ++list)
        names.insert (*list);
    return names;
}

bool allPresent (simd::Level build)
{
    const auto features = simd::featuresOf (build);
    return std::all_of (features.begin(), features.end(), [] (const simd::Feature& f)
                        { return f.supported; });
}
}

// A feature a build is compiled for but the start-up check does not test
// would reach a processor that lacks it as an illegal instruction.
TEST (SimdBuild, TheStartUpCheckTestsExactlyTheFeaturesEachBuildIsCompiledFor)
{
    struct Case
    {
        simd::Level build;
        const char* const* enabledByCompiler;
    };
    for (const auto& c : { Case { simd::Level::wide, featuresEnabledForWideBuild }, Case { simd::Level::widest, featuresEnabledForWidestBuild } })
    {
        SCOPED_TRACE (c.build == simd::Level::wide ? "wide" : "widest");
        const auto built = namesOf (c.enabledByCompiler);
        // Without this, an empty compiler list would compare equal to an empty start-up check and
        // the test would pass.
        EXPECT_FALSE (built.empty());
        EXPECT_EQ (namesOf (simd::featuresOf (c.build)), built);
    }
}

TEST (SimdBuild, TheWidestBuildWhoseEveryFeatureIsPresentRuns)
{
    const char* cap = std::getenv ("SORVANE_SIMD");
    // An unset variable counts as an empty string, which leaves the level uncapped.
    const std::string limit = cap != nullptr ? cap : "";

    auto expected = simd::Level::base;
    // Only "base" stops the wide build, and any non-empty value stops the widest one:
    // SORVANE_SIMD=wide on a processor with every feature gives wide.
    if (limit != "base" && allPresent (simd::Level::wide))
        expected = simd::Level::wide;
    if (limit.empty() && allPresent (simd::Level::widest))
        expected = simd::Level::widest;

    EXPECT_EQ (simd::level, expected);
}
