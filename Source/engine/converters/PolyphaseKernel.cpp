#include "PolyphaseKernel.h"

#include <cstring>

// The kernel is built twice, for baseline x86-64 and for AVX2 with FMA, and the
// loader picks the one the processor runs; other architectures get one build.
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    #define SORVANE_MULTIVERSION __attribute__ ((target_clones ("arch=x86-64-v3", "default")))
#else
    #define SORVANE_MULTIVERSION
#endif

// Vector values only pass between inlined helpers, never across a call boundary.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace coder::dspcodegen
{
namespace
{
    using Vec = double __attribute__ ((vector_size (32)));
    constexpr std::size_t lanes = sizeof (Vec) / sizeof (double);

    __attribute__ ((always_inline)) inline Vec load (const double* p)
    {
        Vec v;
        std::memcpy (&v, p, sizeof v);
        return v;
    }

    __attribute__ ((always_inline)) inline void store (double* p, Vec v) { std::memcpy (p, &v, sizeof v); }

    // Several output vectors per tap, so each coefficient is loaded once for
    // many products and the adds of independent vectors overlap.
    template <std::size_t Vectors, bool Accumulate>
    __attribute__ ((always_inline)) inline void tapsForVectors (const double* in, const Tap* taps, std::size_t numTaps, double* out)
    {
        Vec sum[Vectors];
        std::size_t first = 0;

        if constexpr (Accumulate)
        {
            for (std::size_t v = 0; v < Vectors; ++v)
                sum[v] = load (out + v * lanes);
        }
        else
        {
            for (std::size_t v = 0; v < Vectors; ++v)
                sum[v] = taps[0].coefficient * load (in - taps[0].delay + v * lanes);
            first = 1;
        }

        for (std::size_t t = first; t < numTaps; ++t)
        {
            const double* source = in - taps[t].delay;
            const double c = taps[t].coefficient;
            for (std::size_t v = 0; v < Vectors; ++v)
                sum[v] += c * load (source + v * lanes);
        }

        for (std::size_t v = 0; v < Vectors; ++v)
            store (out + v * lanes, sum[v]);
    }

    template <bool Accumulate>
    __attribute__ ((always_inline)) inline void run (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count)
    {
        if (numTaps == 0)
        {
            if constexpr (! Accumulate)
                std::memset (out, 0, count * sizeof (double));
            return;
        }

        std::size_t q = 0;

        for (; q + 4 * lanes <= count; q += 4 * lanes)
            tapsForVectors<4, Accumulate> (in + q, taps, numTaps, out + q);

        for (; q + lanes <= count; q += lanes)
            tapsForVectors<1, Accumulate> (in + q, taps, numTaps, out + q);

        for (; q < count; ++q)
        {
            const double* at = in + q;
            double sum = Accumulate ? out[q] : taps[0].coefficient * at[-taps[0].delay];
            for (std::size_t t = Accumulate ? 0 : 1; t < numTaps; ++t)
                sum += taps[t].coefficient * at[-taps[t].delay];
            out[q] = sum;
        }
    }
}

SORVANE_MULTIVERSION void applyTaps (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count)
{
    run<false> (in, taps, numTaps, out, count);
}

SORVANE_MULTIVERSION void accumulateTaps (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count)
{
    run<true> (in, taps, numTaps, out, count);
}
}
