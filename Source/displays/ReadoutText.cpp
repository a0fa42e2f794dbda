#include "ReadoutText.h"

#include <cmath>

namespace Gui
{
juce::String readoutText (float decibels)
{
    if (std::isnan (decibels))
        decibels = -100.0f;

    // Clamped first so that the conversion to an integer is defined.
    const auto rounded = std::round (juce::jlimit (-1.0e9, 1.0e9, (double) decibels));
    return juce::String ((juce::int64) rounded);
}
}
