#include "CrossMixKernel.h"

#include "SimdSupport.h"

namespace
{
// The four filter chains run side by side in one vector:
// shelf left, shelf right, low-pass left, low-pass right.
using simd::Pair;
using simd::PairMask;
using simd::Quad;
using simd::QuadMask;

Quad spread (const TwoChannelBiquad::Coefficients& shelf, const TwoChannelBiquad::Coefficients& lowpass, std::size_t i)
{
    return Quad { shelf[i], shelf[i], lowpass[i], lowpass[i] };
}
}

SORVANE_MULTIVERSION void crossMixBlock (const double* upLeft,
                                         const double* upRight,
                                         std::size_t samples,
                                         TwoChannelBiquad& shelf,
                                         const TwoChannelBiquad::Coefficients& shelfCoeffs,
                                         TwoChannelBiquad& lowpass,
                                         const TwoChannelBiquad::Coefficients& lowpassCoeffs,
                                         const CrossMixGains& gains,
                                         double* mixLeft,
                                         double* mixRight)
{
    const Quad b0 = spread (shelfCoeffs, lowpassCoeffs, 0);
    const Quad b1 = spread (shelfCoeffs, lowpassCoeffs, 1);
    const Quad b2 = spread (shelfCoeffs, lowpassCoeffs, 2);
    const Quad a1 = spread (shelfCoeffs, lowpassCoeffs, 4);
    const Quad a2 = spread (shelfCoeffs, lowpassCoeffs, 5);
    const Quad pathGain { gains.direct, gains.direct, gains.cross, gains.cross };

    // states hold s1, s2 of the left channel, then of the right.
    Quad s1 { shelf.states[0], shelf.states[2], lowpass.states[0], lowpass.states[2] };
    Quad s2 { shelf.states[1], shelf.states[3], lowpass.states[1], lowpass.states[3] };

    for (std::size_t i = 0; i < samples; ++i)
    {
        const double left = upLeft[i];
        const double right = upRight[i];
        const Quad in { left, right, left, right };

        // Transposed direct form II.
        const Quad out = b0 * in + s1;
        s1 = b1 * in + s2 - a1 * out;
        s2 = b2 * in - a2 * out;

        // Each side: its own shelved signal plus the other side's low-passed one.
        const Quad weighted = out * pathGain;
        const Quad crossed = __builtin_shuffle (weighted, QuadMask { 3, 2, 0, 1 });
        const Pair mixed = Pair { weighted[0], weighted[1] } + Pair { crossed[0], crossed[1] };
        const Pair swapped = __builtin_shuffle (mixed, PairMask { 1, 0 });

        const Pair z = gains.toSame * mixed + gains.toOther * swapped + gains.dry * Pair { left, right };
        mixLeft[i] = z[0];
        mixRight[i] = z[1];
    }

    shelf.states = { s1[0], s2[0], s1[1], s2[1] };
    lowpass.states = { s1[2], s2[2], s1[3], s2[3] };
}
