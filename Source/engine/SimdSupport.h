#pragma once

// Hot loops are written once with GCC vector types and built twice, for
// baseline x86-64 and for AVX2 with FMA; the loader picks the one the
// processor runs. Other compilers and architectures get one plain build.

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    #define SORVANE_MULTIVERSION __attribute__ ((target_clones ("arch=x86-64-v3", "default")))
#else
    #define SORVANE_MULTIVERSION
#endif

#define SORVANE_INLINE __attribute__ ((always_inline)) inline

// Vector values only pass between inlined code, never across a call boundary,
// so the ABI note about AVX arguments does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace simd
{
using Quad = double __attribute__ ((vector_size (32)));
using Pair = double __attribute__ ((vector_size (16)));
using QuadMask = long long __attribute__ ((vector_size (32)));
using PairMask = long long __attribute__ ((vector_size (16)));

constexpr unsigned quadLanes = 4;

SORVANE_INLINE Quad load (const double* p)
{
    Quad v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

SORVANE_INLINE void store (double* p, Quad v) { std::memcpy (p, &v, sizeof v); }
}
