/*
 * Swaps the slider's length mapping for a geometric one whenever isLogarithmic is set.
 */
#include "BetterSlider.h"

#include <cmath>

double BetterSlider::proportionOfLengthToValue (double proportion)
{
    if (! isLogarithmic)
        return Slider::proportionOfLengthToValue (proportion);

    // Range 20 to 20000 at proportion 0.5 gives 20 × 1000^0.5 ≈ 632.
    return getMinimum() * std::pow (getMaximum() / getMinimum(), proportion);
}

double BetterSlider::valueToProportionOfLength (double value)
{
    if (! isLogarithmic)
        return Slider::valueToProportionOfLength (value);

    return std::log (value / getMinimum()) / std::log (getMaximum() / getMinimum());
}
