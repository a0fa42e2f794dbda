/*
 * Checks the three polarity indicators by drawing each at 40 by 200 pixels with a chosen value and
 * probing the snapshot. Each must show a scale along x 10 with ticks at its ends and middle, and
 * one dot whose height follows the value. Readings that are not a number or lie beyond the scale
 * are checked against the scale's ends and against having no dot. PolarityIndicator::changedArea
 * must cover every pixel that differs between two readings and stay at most 8 pixels wide.
 */
#include "ImageProbe.h"
#include "displays/PolarityLines.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
// Counts as dot ink only pixels that are mostly opaque and within 12 levels of the dot colour, so
// faint edge pixels and the grey scale are left out.
bool isDot (juce::Colour c) { return c.getAlpha() > 0xC0 && ImageProbe::sameColour (c, juce::Colour { 0xFF5B15B6 }, 12); }

// Draws a fresh indicator of the given type that holds only the value, so each image depends on
// nothing but the type and the value.
template <typename Indicator>
juce::Image drawIndicator (float value)
{
    Indicator indicator;
    indicator.setSize (40, 200);
    indicator.value = value;
    return ImageProbe::snapshot (indicator);
}

template <typename Indicator>
void expectScaleAndDot()
{
    // Scale from y 12 (+1) to 188 (-1) on x 10.
    const auto blank = drawIndicator<Indicator> (0.0f);
    EXPECT_FALSE (ImageProbe::inkBounds (blank, blank.getBounds(), isDot).has_value());
    // The middle of the scale is dark grey once its alpha is made full, and rows 8 and 192, just
    // past the ends, hold no ink.
    EXPECT_TRUE (ImageProbe::sameColour (blank.getPixelAt (10, 100).withAlpha ((juce::uint8) 0xFF), juce::Colours::darkgrey, 2));
    EXPECT_EQ (blank.getPixelAt (10, 8).getAlpha(), 0);
    EXPECT_EQ (blank.getPixelAt (10, 192).getAlpha(), 0);

    // Each tick reaches two pixels to either side of the scale line and has some ink to its right,
    // between x 18 and 38.
    for (const auto tickY : { 12, 100, 188 })
    {
        SCOPED_TRACE (tickY);
        EXPECT_GT (blank.getPixelAt (8, tickY).getAlpha(), 0x40);
        EXPECT_GT (blank.getPixelAt (12, tickY).getAlpha(), 0x40);
        EXPECT_TRUE (ImageProbe::inkBounds (blank, { 18, tickY - 6, 20, 12 }).has_value());
    }

    // The dot's y maps +1 to 12 and -1 to 188, a span of 176, so y = 100 - 88 * value: 0.5 gives
    // 56 and -0.25 gives 122.
    const std::pair<float, float> dots[] { { 1.0f, 12.0f }, { 0.5f, 56.0f }, { -0.25f, 122.0f }, { -1.0f, 188.0f } };

    for (const auto& [value, y] : dots)
    {
        SCOPED_TRACE (value);
        const auto image = drawIndicator<Indicator> (value);
        const auto dot = ImageProbe::inkBounds (image, image.getBounds(), isDot);
        ASSERT_TRUE (dot.has_value());
        EXPECT_NEAR (dot->toFloat().getCentreX(), 10.0f, 0.6f);
        EXPECT_NEAR (dot->toFloat().getCentreY(), y, 0.6f);
        EXPECT_LE (dot->getWidth(), 6);
    }
}
}

// All three types run the same check, so at this size they share one geometry.
TEST (PolarityIndicators, AllThreeDrawTheScaleAndADotAtTheValue)
{
    {
        SCOPED_TRACE ("PolarityLine");
        expectScaleAndDot<PolarityLine>();
    }
    {
        SCOPED_TRACE ("PolarSamplePolarityLine");
        expectScaleAndDot<PolarSamplePolarityLine>();
    }
    {
        SCOPED_TRACE ("PolarLevelPolarityLine");
        expectScaleAndDot<PolarLevelPolarityLine>();
    }
}

TEST (PolarityIndicators, ReadingsOffTheScaleStayOnIt)
{
    // A correlation that is not a number shows no dot; one beyond the
    // scale sits at its end rather than somewhere off the component.
    const auto nan = drawIndicator<PolarityLine> (std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE (ImageProbe::inkBounds (nan, nan.getBounds(), isDot).has_value());

    // The reading 3 and infinity clamp to the top end at 12, and -1e30 clamps to the bottom end at
    // 188.
    const std::pair<float, float> cases[] { { 3.0f, 12.0f }, { std::numeric_limits<float>::infinity(), 12.0f }, { -1.0e30f, 188.0f } };

    for (const auto& [value, y] : cases)
    {
        SCOPED_TRACE (value);
        const auto image = drawIndicator<PolarityLine> (value);
        const auto dot = ImageProbe::inkBounds (image, image.getBounds(), isDot);
        ASSERT_TRUE (dot.has_value());
        EXPECT_NEAR (dot->toFloat().getCentreY(), y, 0.6f);
    }
}

TEST (PolarityIndicators, ANewReadingRepaintsOnlyAroundTheDot)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    // The pairs cover no change, NaN on either side, tiny and large moves, and readings beyond the
    // scale.
    const std::pair<float, float> cases[] {
        { 0.3f, 0.3f },
        { 0.0f, 0.0f },
        { nan, nan },
        { 0.3f, 0.31f },
        { 0.3f, -0.7f },
        { 0.0f, 0.5f },
        { -0.5f, 0.0f },
        { 0.2f, nan },
        { 1.0f, 3.0f },
        { -1.0f, 1.0f },
    };

    for (const auto& [from, to] : cases)
    {
        SCOPED_TRACE (juce::String (from) + " to " + juce::String (to));
        const auto before = drawIndicator<PolarityLine> (from);
        const auto after = drawIndicator<PolarityLine> (to);
        // For a height of 200, the area asked for must hold every pixel that differs between the
        // two drawings, compared exactly.
        const auto asked = PolarityIndicator::changedArea (200, from, to);

        for (auto y = 0; y < 200; ++y)
            for (auto x = 0; x < 40; ++x)
            {
                if (before.getPixelAt (x, y) != after.getPixelAt (x, y))
                {
                    ASSERT_TRUE (asked.contains (x, y)) << x << ", " << y << " outside " << asked.toString();
                }
            }

        // Never more than the two dots' places.
        EXPECT_LE (asked.getWidth(), 8);
    }

    EXPECT_TRUE (PolarityIndicator::changedArea (200, 0.3f, 0.3f).isEmpty());
}
