#pragma once

// Hot loops are written once with GCC vector types and built twice, for
// baseline x86-64 and for AVX2 with FMA; a flag set at start-up picks the one
// the processor runs. (Not ifuncs: their resolvers run before the thread
// sanitizer's runtime is up.)

#include "SimdTargets.h"

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    #define SORVANE_WIDE __attribute__ ((target (SORVANE_WIDE_TARGET)))
#else
    #define SORVANE_WIDE
#endif

#define SORVANE_INLINE __attribute__ ((always_inline)) inline

/** Defines `name` from the inlined template `name##Body<Vector>`, built with
    four-lane vectors for AVX2 and with two-lane ones, which baseline x86-64
    holds in single registers. */
#define SORVANE_DISPATCHED(returnType, name, parameters, arguments)                                   \
    SORVANE_WIDE static returnType name##Wide parameters { return name##Body<simd::Quad> arguments; } \
    static returnType name##Base parameters { return name##Body<simd::Pair> arguments; }              \
    returnType name parameters { return simd::wideAvailable ? name##Wide arguments : name##Base arguments; }

namespace simd
{
/** True when the processor runs every feature the wide build is compiled for. */
extern const bool wideAvailable;

/** A feature the wide build is compiled for, by the name the start-up check
    asks the processor about, and whether this processor has it. */
struct Feature
{
    const char* name;
    bool supported;
};

/** Everything the start-up check tests before it picks the wide build. */
std::vector<Feature> wideBuildFeatures();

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
