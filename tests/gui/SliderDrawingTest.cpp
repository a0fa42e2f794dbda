/*
 * Checks how `ZovOdeLookAndFeel` draws linear and rotary sliders by rendering into images and
 * reading single pixels. For linear sliders it checks the track, ticks and pointer; for the rotary
 * knob it checks the background arc, the value arc and the dot. Exact colour constants are used
 * where a fill is solid, and tolerant predicates where antialiasing blends edges. `Knob` and
 * `onArc` turn fractions of a turn into pixel positions on a 120 by 120 knob.
 */
#include "ImageProbe.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Exact colours the drawing is expected to produce for track outline, pointer, value arc and dot.
const juce::Colour outlineGrey { 0xFF999999 };
const juce::Colour pointerFill { 0xFFF5F5F5 };
const juce::Colour valueArc { 0xFFC315FF };
const juce::Colour dot { 0xFF060010 };

// The value arc must be nearly opaque and within 20 of `valueArc`; the dot only needs to be nearly
// opaque and dark.
bool isValueArc (juce::Colour c) { return c.getAlpha() > 0xC0 && ImageProbe::sameColour (c, valueArc, 20); }
bool isDot (juce::Colour c) { return c.getAlpha() > 0xC0 && c.getBrightness() < 0.15f; }
}

TEST (LinearSliderDrawing, HorizontalTrackTicksAndDownwardPointer)
{
    ZovOdeLookAndFeel lookAndFeel;
    // The track runs from x 10 to 210, and `sliderPos` 60 puts the pointer at x 60.
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);

    // The orientation comes from the slider, whatever style is passed.
    const auto image = ImageProbe::draw (220, 40, [&] (juce::Graphics& g)
                                         { lookAndFeel.drawLinearSlider (g, 10, 0, 200, 40, 60.0f, 0.0f, 0.0f, juce::Slider::LinearVertical, slider); });

    // Track along y = 20, 3 pixels thick.
    EXPECT_EQ (image.getPixelAt (150, 19), outlineGrey);
    // Rows 19 and 20 are track and rows 17 and 22 are empty, so the track covers about three rows
    // around y 20.
    EXPECT_EQ (image.getPixelAt (150, 20), outlineGrey);
    EXPECT_EQ (image.getPixelAt (150, 17).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (150, 22).getAlpha(), 0);

    // Five ticks, 1 x 8, seven pixels below the track.
    for (const auto x : { 10, 60, 110, 160, 210 })
    {
        SCOPED_TRACE (x);
        // The ticks sit at the track's two ends and every quarter between them: 200 / 4 = 50
        // pixels apart.
        EXPECT_EQ (image.getPixelAt (x, 30), juce::Colours::black);
    }
    // Two pixels to the side of the middle tick, and just above and below it, there is no ink.
    EXPECT_EQ (image.getPixelAt (112, 30).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (110, 26).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (110, 35).getAlpha(), 0);

    // The pointer: a box from y 13 to 20 and a tip down to y 26.
    EXPECT_EQ (image.getPixelAt (58, 16), pointerFill);
    // The pointer is centred on x 60. Row 10 above it and x 68 beside it stay empty.
    EXPECT_EQ (image.getPixelAt (60, 23), pointerFill);
    EXPECT_EQ (image.getPixelAt (60, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (68, 16).getAlpha(), 0);
}

TEST (LinearSliderDrawing, VerticalTrackTicksAndRightwardPointer)
{
    ZovOdeLookAndFeel lookAndFeel;
    // The track runs from y 10 to 210, and `sliderPos` 110 puts the pointer at its middle.
    juce::Slider slider (juce::Slider::LinearVertical, juce::Slider::NoTextBox);

    const auto image = ImageProbe::draw (40, 220, [&] (juce::Graphics& g)
                                         { lookAndFeel.drawLinearSlider (g, 0, 10, 40, 200, 110.0f, 0.0f, 0.0f, juce::Slider::LinearHorizontal, slider); });

    EXPECT_EQ (image.getPixelAt (19, 180), outlineGrey);
    EXPECT_EQ (image.getPixelAt (20, 180), outlineGrey);
    EXPECT_EQ (image.getPixelAt (17, 180).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (22, 180).getAlpha(), 0);

    // These are the same five tick positions, 50 pixels apart down the track.
    for (const auto y : { 210, 160, 110, 60, 10 })
    {
        SCOPED_TRACE (y);
        EXPECT_EQ (image.getPixelAt (30, y), juce::Colours::black);
    }
    EXPECT_EQ (image.getPixelAt (30, 112).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (35, 110).getAlpha(), 0);

    // The pointer spans x 16 to 23 around y 110; x 10 and y 118 stay empty.
    EXPECT_EQ (image.getPixelAt (16, 108), pointerFill);
    EXPECT_EQ (image.getPixelAt (23, 110), pointerFill);
    EXPECT_EQ (image.getPixelAt (10, 110).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (16, 118).getAlpha(), 0);
}

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;

// A rotary slider in the value arc colour, drawn from 1.2 pi to 2.8 pi, which is 0.6 to 1.4 turns.
struct Knob
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

    Knob() { slider.setColour (juce::Slider::rotarySliderFillColourId, valueArc); }

    // `proportion` is passed straight through as the slider position from 0 to 1.
    juce::Image draw (int width, int height, float proportion)
    {
        return ImageProbe::draw (width, height, [&] (juce::Graphics& g)
                                 { lookAndFeel.drawRotarySlider (g, 0, 0, width, height, proportion, 1.2f * pi, 2.8f * pi, slider); });
    }
};

// A 120 x 120 knob: centre (60, 60), radius 100 / 2.6.
juce::Point<int> onArc (float turns)
{
    // Angles count from the top, and y is subtracted so that more turns go clockwise on screen.
    // For example, 0 turns gives (60, 21.54), rounded to (60, 22), and 0.25 turns gives about (98,
    // 60).
    const auto radius = 100.0f / 2.6f;
    const auto angle = turns * 2.0f * pi;
    return juce::Point<float> { 60.0f + radius * std::sin (angle), 60.0f - radius * std::cos (angle) }.roundToInt();
}
}

TEST (RotarySliderDrawing, BackgroundArcRunsBetweenTheEndAngles)
{
    Knob knob;
    const auto image = knob.draw (120, 120, 0.0f);

    // From 0.6 turn (lower left) clockwise over the top to 0.4 turn (lower
    // right); the round caps reach a few degrees beyond the ends.
    for (const auto turns : { 0.62f, 0.75f, 1.0f, 1.25f, 1.38f })
    {
        SCOPED_TRACE (turns);
        const auto p = onArc (turns);
        // Partly transparent grey, 0x4C999999, within a tolerance of 4.
        EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (p.x, p.y), juce::Colour { 0x4C999999 }, 4));
    }

    for (const auto turns : { 0.45f, 0.5f, 0.55f })
    {
        SCOPED_TRACE (turns);
        const auto p = onArc (turns);
        // The gap at the bottom, from 0.45 to 0.55 turns, is empty.
        EXPECT_EQ (image.getPixelAt (p.x, p.y).getAlpha(), 0);
    }

    // The centre is empty.
    EXPECT_EQ (image.getPixelAt (60, 60).getAlpha(), 0);
}

TEST (RotarySliderDrawing, ValueArcAndDotFollowTheProportion)
{
    Knob knob;

    // Half way the value is at the top.
    const auto half = knob.draw (120, 120, 0.5f);
    // A proportion of 0.5 gives 1.2 pi + 0.5 × 1.6 pi = 2 pi, which is the top. The left side at
    // 0.75 turns is filled, the right side at 0.25 turns is not, and the dot sits at `onArc`
    // (1.0), which is (60, 22).
    EXPECT_TRUE (isValueArc (half.getPixelAt (onArc (0.75f).x, onArc (0.75f).y)));
    EXPECT_FALSE (isValueArc (half.getPixelAt (onArc (0.25f).x, onArc (0.25f).y)));
    EXPECT_TRUE (isDot (half.getPixelAt (60, 22)));

    // A quarter of the way the value is at 0.8 turn.
    const auto quarter = knob.draw (120, 120, 0.25f);
    EXPECT_TRUE (isValueArc (quarter.getPixelAt (onArc (0.7f).x, onArc (0.7f).y)));
    EXPECT_FALSE (isValueArc (quarter.getPixelAt (onArc (0.88f).x, onArc (0.88f).y)));
    const auto dotBounds = ImageProbe::inkBounds (quarter, quarter.getBounds(), isDot);
    ASSERT_TRUE (dotBounds.has_value());
    // The dot must be centred within 1.5 pixels of the arc point and be at most 4 pixels wide.
    EXPECT_LE (dotBounds->getCentre().getDistanceFrom (onArc (0.8f)), 1.5f);
    EXPECT_LE (dotBounds->getWidth(), 4);
}

TEST (RotarySliderDrawing, DisabledShowsOnlyTheBackgroundArc)
{
    Knob knob;
    // When disabled, the knob draws no value arc and no dot, only the grey background.
    knob.slider.setEnabled (false);
    const auto image = knob.draw (120, 120, 0.5f);

    EXPECT_FALSE (ImageProbe::inkBounds (image, image.getBounds(), isValueArc).has_value());
    EXPECT_FALSE (ImageProbe::inkBounds (image, image.getBounds(), isDot).has_value());
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (onArc (0.75f).x, onArc (0.75f).y), juce::Colour { 0x4C999999 }, 4));
}

TEST (RotarySliderDrawing, TwentyPixelsWideOrLessHasNoRadius)
{
    Knob knob;
    // A width of 20 with a height of 100 puts the centre at (10, 50). All ink must fit in the 12
    // by 12 box around it, from (4, 44) to (16, 56).
    const auto image = knob.draw (20, 100, 0.5f);

    // Everything collapses onto the centre (10, 50).
    const auto ink = ImageProbe::inkBounds (image, image.getBounds(), [] (juce::Colour c)
                                            { return c.getAlpha() > 0; });
    ASSERT_TRUE (ink.has_value());
    EXPECT_TRUE (juce::Rectangle<int> (4, 44, 12, 12).contains (*ink)) << ink->toString();
}
