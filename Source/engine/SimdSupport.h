#pragma once

// Hot loops are written once with GCC vector types and built three times, for
// baseline x86-64, for AVX2 with FMA and for AVX-512; a level set at start-up
// picks the one the processor runs. (Not ifuncs: their resolvers run before the
// thread sanitizer's runtime is up.)

#include "SimdTargets.h"

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    #define SORVANE_WIDE __attribute__ ((target (SORVANE_WIDE_TARGET)))
    #define SORVANE_WIDEST __attribute__ ((target (SORVANE_WIDEST_TARGET)))
#else
    #define SORVANE_WIDE
    #define SORVANE_WIDEST
#endif

#define SORVANE_INLINE __attribute__ ((always_inline)) inline

/** Defines `name` from the inlined template `name##Body<Vector>`, built with
    eight-lane vectors for AVX-512, four-lane ones for AVX2 and two-lane ones,
    which baseline x86-64 holds in single registers. */
#define SORVANE_DISPATCHED(returnType, name, parameters, arguments) \
    SORVANE_DISPATCHED_WITH (simd::Octo, returnType, name, parameters, arguments)

/** As SORVANE_DISPATCHED, but the AVX-512 build keeps four lanes: for sums
    whose order of addition follows the lanes, so it adds as the AVX2 build does. */
#define SORVANE_DISPATCHED_SUM(returnType, name, parameters, arguments) \
    SORVANE_DISPATCHED_WITH (simd::Quad, returnType, name, parameters, arguments)

#define SORVANE_DISPATCHED_WITH(widestVector, returnType, name, parameters, arguments)                      \
    SORVANE_WIDEST static returnType name##Widest parameters { return name##Body<widestVector> arguments; } \
    SORVANE_WIDE static returnType name##Wide parameters { return name##Body<simd::Quad> arguments; }       \
    static returnType name##Base parameters { return name##Body<simd::Pair> arguments; }                    \
    returnType name parameters                                                                              \
    {                                                                                                       \
        switch (simd::level)                                                                                \
        {                                                                                                   \
            case simd::Level::widest:                                                                       \
                return name##Widest arguments;                                                              \
            case simd::Level::wide:                                                                         \
                return name##Wide arguments;                                                                \
            case simd::Level::base:                                                                         \
                break;                                                                                      \
        }                                                                                                   \
        return name##Base arguments;                                                                        \
    }

namespace simd
{
enum class Level
{
    base,
    wide,
    widest
};

/** The widest build whose every feature this processor runs. */
extern const Level level;

/** A feature a build is compiled for, by the name the start-up check asks
    the processor about, and whether this processor has it. */
struct Feature
{
    const char* name;
    bool supported;
};

/** Everything the start-up check tests before it picks the wide build, or the widest. */
std::vector<Feature> featuresOf (Level);

using Octo = double __attribute__ ((vector_size (64)));
using Quad = double __attribute__ ((vector_size (32)));
using Pair = double __attribute__ ((vector_size (16)));
using PairMask = long long __attribute__ ((vector_size (16)));

template <typename Vector>
constexpr std::size_t lanes = sizeof (Vector) / sizeof (double);

template <typename Vector>
SORVANE_INLINE Vector load (const double* p)
{
    Vector v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

template <typename Vector>
SORVANE_INLINE void store (double* p, Vector v)
{
    std::memcpy (p, &v, sizeof v);
}
}
