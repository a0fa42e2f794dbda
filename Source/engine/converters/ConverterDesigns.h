#pragma once

#include <array>

namespace coder::dspcodegen
{
/** Linear-phase Nyquist prototypes of the four converter designs, each padded
        to factor times taps-per-phase. The decimators use the same prototype
        divided by the factor, so an up/down pair shares one table. */
using PrototypeX4 = std::array<double, 4 * 36>;
using PrototypeX2 = std::array<double, 2 * 14>;

extern const PrototypeX4 x4At44k;
extern const PrototypeX4 x4At48k;
extern const PrototypeX2 x2At88k;
extern const PrototypeX2 x2At96k;
}
