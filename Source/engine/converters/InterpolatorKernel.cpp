/*
 * Computes an interpolator's output phases from one input run. Passes of several vectors compute
 * all dense branches together, reading each input vector once per tap. A scalar loop finishes the
 * frames that do not fill a pass. The centre branch is written last as a scaled, delayed copy of
 * the input. Frame j's phase p lands at out[Factor j + p].
 */
#include "../SimdSupport.h"
#include "InterpolatorBranches.h"

namespace coder::dspcodegen
{
namespace
{
    // Each input vector loaded once feeds every dense branch, which keeps the
    // loads well below the multiply-adds.
    constexpr std::size_t vectorsPerPass = 3;

    // Sums tapsPerPhase products for vectorsPerPass * lanes consecutive frames of every dense
    // branch at once. Branch d's frames go to result + d * resultStride, so the caller's scratch
    // is branch-major.
    template <typename Vec, typename Branches>
    SORVANE_INLINE void denseBranchesForPass (const double* in, const Branches& b, double* result, std::size_t resultStride)
    {
        constexpr auto lanes = simd::lanes<Vec>;
        constexpr auto dense = Branches::denseCount;
        Vec sum[dense][vectorsPerPass] = {};

        for (std::size_t k = 0; k < Branches::tapsPerPhase; ++k)
        {
            // Tap k of every frame in the pass reads the input k frames earlier, so `in` must be
            // readable back to tapsPerPhase - 1 frames before the pass.
            const double* source = in - k;
            Vec x[vectorsPerPass];
            for (std::size_t v = 0; v < vectorsPerPass; ++v)
                x[v] = simd::load<Vec> (source + v * lanes);

            for (std::size_t d = 0; d < dense; ++d)
            {
                const double c = b.dense[k][d];
                for (std::size_t v = 0; v < vectorsPerPass; ++v)
                    sum[d][v] += c * x[v];
            }
        }

        for (std::size_t d = 0; d < dense; ++d)
            for (std::size_t v = 0; v < vectorsPerPass; ++v)
                simd::store (result + d * resultStride + v * lanes, sum[d][v]);
    }

    // Scalar form of one dense branch for a single frame, used for the frames left after the last
    // whole pass.
    template <typename Branches>
    SORVANE_INLINE double denseBranchAt (const double* in, const Branches& b, std::size_t d)
    {
        double sum = 0.0;
        for (std::size_t k = 0; k < Branches::tapsPerPhase; ++k)
            sum += b.dense[k][d] * in[-static_cast<std::ptrdiff_t> (k)];
        return sum;
    }

    template <typename Vec, typename Branches>
    SORVANE_INLINE void interpolateBody (const double* in, const Branches& b, double* out, std::size_t frames)
    {
        constexpr auto factor = Branches::factor;
        constexpr auto dense = Branches::denseCount;
        constexpr auto framesPerPass = vectorsPerPass * simd::lanes<Vec>;
        std::size_t j = 0;

        // Branch-major scratch for one pass: if a vector holds 4 doubles, the x4 design's 3 dense
        // branches need 3 * 12 = 36 slots.
        double result[dense * framesPerPass];
        for (; j + framesPerPass <= frames; j += framesPerPass)
        {
            denseBranchesForPass<Vec> (in + j, b, result, framesPerPass);
            // Only dense phases are written here; the centre phase's slots are left to the final
            // loop.
            for (std::size_t f = 0; f < framesPerPass; ++f)
                for (std::size_t d = 0; d < dense; ++d)
                    out[factor * (j + f) + b.densePhase[d]] = result[d * framesPerPass + f];
        }

        // Also the only loop that runs when frames is below framesPerPass; zero frames writes
        // nothing.
        for (; j < frames; ++j)
            for (std::size_t d = 0; d < dense; ++d)
                out[factor * j + b.densePhase[d]] = denseBranchAt (in + j, b, d);

        // The centre branch carries the input through, delayed.
        for (j = 0; j < frames; ++j)
            out[factor * j + b.centrePhase] = b.centreCoefficient * in[static_cast<std::ptrdiff_t> (j) - b.centreDelay];
    }
}

SORVANE_DISPATCHED (void, interpolate, (const double* in, const X4Branches& branches, double* out, std::size_t frames), (in, branches, out, frames))
SORVANE_DISPATCHED (void, interpolate, (const double* in, const X2Branches& branches, double* out, std::size_t frames), (in, branches, out, frames))
}
