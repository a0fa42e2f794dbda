#include "../SimdSupport.h"
#include "InterpolatorBranches.h"

namespace coder::dspcodegen
{
namespace
{
    using simd::load;
    using simd::Quad;
    using simd::store;
    constexpr std::size_t lanes = simd::quadLanes;

    // Frames per pass: each input vector loaded once feeds every dense
    // branch, which keeps the loads well below the multiply-adds.
    constexpr std::size_t vectorsPerPass = 3;
    constexpr std::size_t framesPerPass = vectorsPerPass * lanes;

    template <typename Branches>
    SORVANE_INLINE void denseBranchesForPass (const double* in, const Branches& b, double (*result)[framesPerPass])
    {
        constexpr auto dense = Branches::denseCount;
        Quad sum[dense][vectorsPerPass] = {};

        for (std::size_t k = 0; k < Branches::tapsPerPhase; ++k)
        {
            const double* source = in - k;
            Quad x[vectorsPerPass];
            for (std::size_t v = 0; v < vectorsPerPass; ++v)
                x[v] = load (source + v * lanes);

            for (std::size_t d = 0; d < dense; ++d)
            {
                const double c = b.dense[k][d];
                for (std::size_t v = 0; v < vectorsPerPass; ++v)
                    sum[d][v] += c * x[v];
            }
        }

        for (std::size_t d = 0; d < dense; ++d)
            for (std::size_t v = 0; v < vectorsPerPass; ++v)
                store (result[d] + v * lanes, sum[d][v]);
    }

    template <typename Branches>
    SORVANE_INLINE double denseBranchAt (const double* in, const Branches& b, std::size_t d)
    {
        double sum = 0.0;
        for (std::size_t k = 0; k < Branches::tapsPerPhase; ++k)
            sum += b.dense[k][d] * in[-static_cast<std::ptrdiff_t> (k)];
        return sum;
    }

    template <typename Branches>
    SORVANE_INLINE void run (const double* in, const Branches& b, double* out, std::size_t frames)
    {
        constexpr auto factor = Branches::factor;
        constexpr auto dense = Branches::denseCount;
        std::size_t j = 0;

        double result[dense][framesPerPass];
        for (; j + framesPerPass <= frames; j += framesPerPass)
        {
            denseBranchesForPass (in + j, b, result);
            for (std::size_t f = 0; f < framesPerPass; ++f)
                for (std::size_t d = 0; d < dense; ++d)
                    out[factor * (j + f) + b.densePhase[d]] = result[d][f];
        }

        for (; j < frames; ++j)
            for (std::size_t d = 0; d < dense; ++d)
                out[factor * j + b.densePhase[d]] = denseBranchAt (in + j, b, d);

        // The centre branch carries the input through, delayed.
        for (j = 0; j < frames; ++j)
            out[factor * j + b.centrePhase] = b.centreCoefficient * in[static_cast<std::ptrdiff_t> (j) - b.centreDelay];
    }
}

SORVANE_MULTIVERSION void interpolate (const double* in, const X4Branches& branches, double* out, std::size_t frames)
{
    run (in, branches, out, frames);
}

SORVANE_MULTIVERSION void interpolate (const double* in, const X2Branches& branches, double* out, std::size_t frames)
{
    run (in, branches, out, frames);
}
}
