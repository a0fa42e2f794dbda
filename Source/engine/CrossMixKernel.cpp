/*
 * Runs the cross-mix one sample at a time, with left and right in the two lanes of one vector.
 * Both filters tick once per sample, and the low-passed pair is swapped so each side receives the
 * other side's signal. One 2 x 2 matrix plus the dry term then forms the output. Filter states are
 * loaded from the TwoChannelBiquad objects at the start of a block and written back at its end, so
 * they carry across blocks.
 */
#include "CrossMixKernel.h"

#include "SimdSupport.h"

namespace
{
using simd::Pair;
using simd::PairMask;

// The shelf and the low-pass each run both channels side by side.
struct PairedBiquad
{
    Pair b0, b1, b2, a1, a2;
    Pair s1, s2;

    // Coefficient 3, a0, is never read, so a set must already be normalised to a0 = 1; states are
    // kept per channel as s1, s2, left pair first.
    SORVANE_INLINE PairedBiquad (const TwoChannelBiquad& filter, const TwoChannelBiquad::Coefficients& c)
        : b0 (Pair {} + c[0]), b1 (Pair {} + c[1]), b2 (Pair {} + c[2]), a1 (Pair {} + c[4]), a2 (Pair {} + c[5]), s1 { filter.states[0], filter.states[2] }, s2 { filter.states[1], filter.states[3] }
    {
    }

    // Transposed direct form II.
    SORVANE_INLINE Pair tick (Pair in)
    {
        const Pair out = b0 * in + s1;
        s1 = b1 * in + s2 - a1 * out;
        s2 = b2 * in - a2 * out;
        return out;
    }

    SORVANE_INLINE void storeStates (TwoChannelBiquad& filter) const { filter.states = { s1[0], s2[0], s1[1], s2[1] }; }
};

// Exchanges the two lanes; this is the step that hands each side's low-passed signal to the other
// side.
SORVANE_INLINE Pair swapped (Pair p) { return __builtin_shuffle (p, PairMask { 1, 0 }); }

// The chains pair up by channel whatever the vector width, so the width is unused.
template <typename>
SORVANE_INLINE void crossMixBlockBody (const double* upLeft,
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
    PairedBiquad direct (shelf, shelfCoeffs);
    PairedBiquad cross (lowpass, lowpassCoeffs);

    for (std::size_t i = 0; i < samples; ++i)
    {
        const Pair in { upLeft[i], upRight[i] };

        // Each side: its own shelved signal plus the other side's low-passed one.
        const Pair shelved = direct.tick (in);
        const Pair lowpassed = cross.tick (in) * gains.cross;
        // In the left lane this is direct × shelved left + cross × low-passed right, and mirrored
        // in the right lane.
        const Pair mixed = gains.direct * shelved + swapped (lowpassed);

        const Pair z = gains.toSame * mixed + gains.toOther * swapped (mixed) + gains.dry * in;
        mixLeft[i] = z[0];
        mixRight[i] = z[1];
    }

    direct.storeStates (shelf);
    cross.storeStates (lowpass);
}
}

SORVANE_DISPATCHED (void,
                    crossMixBlock,
                    (const double* upLeft, const double* upRight, std::size_t samples, TwoChannelBiquad& shelf, const TwoChannelBiquad::Coefficients& shelfCoeffs, TwoChannelBiquad& lowpass, const TwoChannelBiquad::Coefficients& lowpassCoeffs, const CrossMixGains& gains, double* mixLeft, double* mixRight),
                    (upLeft, upRight, samples, shelf, shelfCoeffs, lowpass, lowpassCoeffs, gains, mixLeft, mixRight))
