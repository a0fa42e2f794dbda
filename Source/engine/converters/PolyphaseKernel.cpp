/*
 * Applies a sparse tap list to a run of frames, either replacing or adding to the output. run
 * walks the frames in blocks of four vectors, then single vectors, then one frame at a time. Each
 * vector block goes through tapsForVectors, which loads each coefficient once for every vector of
 * the block. The Accumulate flag picks at compile time whether the sums start from the output or
 * from the first tap's product.
 */
#include "PolyphaseKernel.h"

#include "../SimdSupport.h"

namespace coder::dspcodegen
{
namespace
{
    // Several output vectors per tap, so each coefficient is loaded once for
    // many products and the adds of independent vectors overlap.
    template <typename Vec, std::size_t Vectors, bool Accumulate>
    SORVANE_INLINE void tapsForVectors (const double* in, const Tap* taps, std::size_t numTaps, double* out)
    {
        constexpr auto lanes = simd::lanes<Vec>;
        Vec sum[Vectors];
        std::size_t first = 0;

        // Accumulating starts each vector from what out already holds and applies every tap.
        // Otherwise the first tap seeds the sums and the loop starts at the second, which needs at
        // least one tap.
        if constexpr (Accumulate)
        {
            for (std::size_t v = 0; v < Vectors; ++v)
                sum[v] = simd::load<Vec> (out + v * lanes);
        }
        else
        {
            for (std::size_t v = 0; v < Vectors; ++v)
                sum[v] = taps[0].coefficient * simd::load<Vec> (in - taps[0].delay + v * lanes);
            first = 1;
        }

        for (std::size_t t = first; t < numTaps; ++t)
        {
            // One address per tap with the vectors at fixed offsets from it;
            // left to itself GCC rebuilds each vector's address from the tap's delay.
            const double* source = in - taps[t].delay;
            // The empty statement emits no instruction. Because source is marked as read and
            // written, the compiler must keep it in one register and cannot fold it back into
            // per-vector addresses.
            asm(""
                : "+r"(source));
            const double c = taps[t].coefficient;
            for (std::size_t v = 0; v < Vectors; ++v)
                sum[v] += c * simd::load<Vec> (source + v * lanes);
        }

        for (std::size_t v = 0; v < Vectors; ++v)
            simd::store (out + v * lanes, sum[v]);
    }

    template <typename Vec, bool Accumulate>
    SORVANE_INLINE void run (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count)
    {
        constexpr auto lanes = simd::lanes<Vec>;

        // With no taps, applyTaps writes zeros and accumulateTaps leaves out as it is. Returning
        // here also keeps taps[0] from being read.
        if (numTaps == 0)
        {
            if constexpr (! Accumulate)
                std::memset (out, 0, count * sizeof (double));
            return;
        }

        std::size_t q = 0;

        // With 4 lanes and count 23: one four-vector block covers 0 to 15, one single vector
        // covers 16 to 19, and the scalar loop covers 20 to 22.
        for (; q + 4 * lanes <= count; q += 4 * lanes)
            tapsForVectors<Vec, 4, Accumulate> (in + q, taps, numTaps, out + q);

        for (; q + lanes <= count; q += lanes)
            tapsForVectors<Vec, 1, Accumulate> (in + q, taps, numTaps, out + q);

        for (; q < count; ++q)
        {
            const double* at = in + q;
            double sum = Accumulate ? out[q] : taps[0].coefficient * at[-taps[0].delay];
            for (std::size_t t = Accumulate ? 0 : 1; t < numTaps; ++t)
                sum += taps[t].coefficient * at[-taps[t].delay];
            out[q] = sum;
        }
    }

    template <typename Vec>
    SORVANE_INLINE void applyTapsBody (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count)
    {
        run<Vec, false> (in, taps, numTaps, out, count);
    }

    template <typename Vec>
    SORVANE_INLINE void accumulateTapsBody (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count)
    {
        run<Vec, true> (in, taps, numTaps, out, count);
    }
}

SORVANE_DISPATCHED (void, applyTaps, (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count), (in, taps, numTaps, out, count))
SORVANE_DISPATCHED (void, accumulateTaps, (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count), (in, taps, numTaps, out, count))
}
