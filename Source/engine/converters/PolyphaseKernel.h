#pragma once

#include "PolyphaseTaps.h"

#include <cstddef>

namespace coder::dspcodegen
{
/** out[q] = sum over taps of coefficient * in[q - delay], for q in [0, count).
        `in` must be readable back to the largest delay. The first product starts
        the sum, so a single unit tap copies its input exactly. */
void applyTaps (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count);

/** As applyTaps, but adds the sums to what `out` already holds. */
void accumulateTaps (const double* in, const Tap* taps, std::size_t numTaps, double* out, std::size_t count);
}
