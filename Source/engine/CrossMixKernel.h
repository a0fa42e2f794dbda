#pragma once

#include "TwoChannelBiquad.h"

#include <cstddef>

/** The per-sample work at the internal rate: the shelf and the low-pass on both
    channels, the cross-mix, mid/side focus and width, and the wet/dry blend.

    Mid/side and wet/dry are linear, so they fold into one 2 x 2 matrix:
    Z_left = toSame X_left + toOther X_right + dry u_left, and mirrored. */
struct CrossMixGains
{
    double direct, cross;
    double toSame, toOther;
    double dry;
};

void crossMixBlock (const double* upLeft,
                    const double* upRight,
                    std::size_t samples,
                    TwoChannelBiquad& shelf,
                    const TwoChannelBiquad::Coefficients& shelfCoeffs,
                    TwoChannelBiquad& lowpass,
                    const TwoChannelBiquad::Coefficients& lowpassCoeffs,
                    const CrossMixGains& gains,
                    double* mixLeft,
                    double* mixRight);
