#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace coder::dspcodegen
{
/** The branches of an interpolation prototype, arranged for a kernel that
        loads each input run once for all branches: the dense branches side by
        side per tap, and the centre branch of the Nyquist design, which is a
        single delayed tap, apart. */
template <std::size_t Factor, std::size_t TapsPerPhase>
struct InterpolatorBranches
{
    static constexpr std::size_t factor = Factor;
    static constexpr std::size_t tapsPerPhase = TapsPerPhase;
    static constexpr std::size_t denseCount = Factor - 1;

    std::array<std::array<double, denseCount>, TapsPerPhase> dense {}; // [tap][dense branch]
    std::array<std::size_t, denseCount> densePhase {};
    std::size_t centrePhase = 0;
    std::ptrdiff_t centreDelay = 0;
    double centreCoefficient = 0.0;

    static InterpolatorBranches fromPrototype (const std::array<double, Factor * TapsPerPhase>& h)
    {
        InterpolatorBranches b;
        bool centreFound = false;
        std::size_t next = 0;
        for (std::size_t phase = 0; phase < Factor; ++phase)
        {
            std::size_t nonzero = 0, lastTap = 0;
            for (std::size_t k = 0; k < TapsPerPhase; ++k)
                if (h[Factor * k + phase] != 0.0)
                {
                    ++nonzero;
                    lastTap = k;
                }

            if (nonzero == 1 && ! centreFound)
            {
                centreFound = true;
                b.centrePhase = phase;
                b.centreDelay = static_cast<std::ptrdiff_t> (lastTap);
                b.centreCoefficient = h[Factor * lastTap + phase];
                continue;
            }

            assert (next < denseCount); // every design here is a Nyquist filter
            for (std::size_t k = 0; k < TapsPerPhase; ++k)
                b.dense[k][next] = h[Factor * k + phase];
            b.densePhase[next++] = phase;
        }
        return b;
    }
};

using X4Branches = InterpolatorBranches<4, 36>;
using X2Branches = InterpolatorBranches<2, 14>;

/** z[Factor j + p] for j in [0, frames): every branch of frame j from
        in[j], in[j - 1], ... back to the tap count. */
void interpolate (const double* in, const X4Branches& branches, double* out, std::size_t frames);
void interpolate (const double* in, const X2Branches& branches, double* out, std::size_t frames);
}
