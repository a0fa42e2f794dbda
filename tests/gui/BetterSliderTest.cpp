/*
 * Checks how BetterSlider maps values to slider proportions and formats them as text. Without
 * isLogarithmic it follows its NormalisableRange, skew included, and clamps. With it, a proportion
 * p maps to min * (max / min)^p, unclamped. Text rounds by decimal places or uses
 * textFromValueFunction, with the suffix appended either way.
 */
#include "lookandfeel/BetterSlider.h"

#include <gtest/gtest.h>

TEST (BetterSlider, FollowsItsRangeUnlessLogarithmic)
{
    // A skew of 0.5 makes the expected values differ from a linear map.
    const juce::NormalisableRange<double> range { 20.0, 20000.0, 0.0, 0.5 };
    BetterSlider slider;
    slider.setNormalisableRange (range);

    EXPECT_FALSE (slider.isLogarithmic);
    EXPECT_DOUBLE_EQ (slider.proportionOfLengthToValue (0.5), range.convertFrom0to1 (0.5));
    EXPECT_DOUBLE_EQ (slider.valueToProportionOfLength (5000.0), range.convertTo0to1 (5000.0));
    // 40000 lies above the range, so the proportion is clamped to 1.
    EXPECT_DOUBLE_EQ (slider.valueToProportionOfLength (40000.0), 1.0);
}

TEST (BetterSlider, LogarithmicMapsEqualLengthsToEqualRatios)
{
    BetterSlider slider;
    slider.setRange (20.0, 20000.0);
    slider.isLogarithmic = true;

    // 20 * 1000^(1/3) = 200 and 20 * 1000^0.5 ≈ 632.46; 4/3 gives 20 * 1000^(4/3) = 200000.
    const std::pair<double, double> cases[] {
        { 0.0, 20.0 },
        { 1.0 / 3.0, 200.0 },
        { 0.5, 632.4555320336759 },
        { 1.0, 20000.0 },
        { 4.0 / 3.0, 200000.0 }, // not clamped
    };

    for (const auto& [proportion, value] : cases)
    {
        SCOPED_TRACE (proportion);
        EXPECT_NEAR (slider.proportionOfLengthToValue (proportion), value, value * 1e-12);
        EXPECT_NEAR (slider.valueToProportionOfLength (value), proportion, 1e-12);
    }
}

TEST (BetterSlider, TextWithoutAFunctionUsesDecimalsOrWholeNumbers)
{
    BetterSlider slider;
    slider.setRange (0.0, 10.0, 1.0);
    slider.setTextValueSuffix (" dB");
    // With interval 1 and no decimal places set, 2.6 shows as the whole number 3.
    EXPECT_EQ (slider.getTextFromValue (2.6), "3 dB");

    slider.setNumDecimalPlacesToDisplay (2);
    EXPECT_EQ (slider.getTextFromValue (2.6), "2.60 dB");

    slider.textFromValueFunction = [] (double v)
    { return "v" + juce::String (v, 1); };
    EXPECT_EQ (slider.getTextFromValue (2.6), "v2.6 dB");
}
