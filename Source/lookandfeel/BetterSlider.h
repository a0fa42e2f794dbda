#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A slider that can also map its length logarithmically between the ends
    of its range. Off by default, so the slider follows its range's own
    mapping; the text comes from the framework, which already shows the
    attached value-to-text function's result followed by the suffix.
*/
class BetterSlider : public juce::Slider
{
public:
    double proportionOfLengthToValue (double proportion) override;
    double valueToProportionOfLength (double value) override;

    bool isLogarithmic = false;
};
