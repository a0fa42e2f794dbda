/*
 * Checks Gui::HorizontalMeter, a vertical bar whose level comes from a callback in decibels.
 * SettledMeter builds one at the editor's 30 x 223 size and advances 60 frames at a constant level
 * before snapshotting. Tests check the bar height per level and pixel match with a reference drawn
 * by Graphics. They also check the inset and dark backing, the gradient's direction, the extra
 * opacity of a doubled bar, and the peak number's colour in value-only mode. Tiny sizes must paint
 * without error, and each frame's returned rectangle must cover every pixel that frame changed.
 */
#include "displays/HorizontalMeter.h"
#include "ImageProbe.h"

#include <gtest/gtest.h>

namespace
{
// A meter as the editor sizes it, settled at a constant level.
struct SettledMeter
{
    // The arguments after the level callback are doubleFill, hideBar and showValue, in that order.
    SettledMeter (float decibels, bool doubleFill, bool hideBar, bool showValue, int width = 30, int height = 223)
        : meter ([decibels]
                 { return decibels; },
                 doubleFill,
                 hideBar,
                 showValue)
    {
        meter.setSize (width, height);

        // Sixty frames at one level are taken as enough for the bar to settle.
        for (auto frame = 0; frame < 60; ++frame)
            meter.advanceFrame();

        image = ImageProbe::snapshot (meter);
    }

    Gui::HorizontalMeter meter;
    juce::Image image;
};

// The black backing is 30 % opaque, the bar itself 75 %.
bool isBar (juce::Colour c) { return c.getAlpha() > 0xA0; }

// Red ink has red above 0xA0 and green below 0x60; white ink has both above 0xA0.
bool isRedInk (juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 0xA0 && c.getGreen() < 0x60; }
bool isWhiteInk (juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 0xA0 && c.getGreen() > 0xA0; }
}

TEST (HorizontalMeter, BarHeightFollowsTheLevel)
{
    struct Case
    {
        float decibels;
        // 223 rows less the 2-pixel inset at top and bottom leave 219.
        float barHeight; // of the inner 219 rows
    };

    // b = min(219, (level + 100) * 217 / 106 + 6)
    const Case cases[] {
        { -100.0f, 6.0f },
        { -60.0f, 87.89f },
        { -12.0f, 186.15f },
        { 0.0f, 210.72f },
        { 4.0f, 219.0f },
        { 30.0f, 219.0f },
        { -250.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.decibels);
        // Traced through the formula: -60 dB gives 40 * 217 / 106 + 6 = 87.89; -250 dB gives a
        // negative height, so no bar is drawn.
        const SettledMeter settled (c.decibels, false, false, false);
        // Columns 14 and 15 lie at the middle of the 30-pixel width.
        const auto bar = ImageProbe::inkBounds (settled.image, { 14, 0, 2, 223 }, isBar);

        if (c.barHeight < 1.0f)
        {
            EXPECT_FALSE (bar.has_value());
            continue;
        }

        ASSERT_TRUE (bar.has_value());
        // The bar stands on row 221, the 2-pixel inset plus 219 rows.
        EXPECT_EQ (bar->getBottom(), 221);
        EXPECT_NEAR (bar->getHeight(), c.barHeight, 1.0);
    }
}

namespace
{
// The bar drawn the plain way: a dark backing, then the bar filled with
// its bottom-to-top gradient, a second time with the overlay when doubled.
juce::Image referenceBar (float level, bool doubleFill, int width, int height)
{
    // The gradient runs from bottom at y = height to top at y = 0, with its middle stop halfway.
    const auto gradient = [height] (juce::uint32 bottom, juce::uint32 middle, juce::uint32 top)
    {
        juce::ColourGradient g { juce::Colour { bottom }, 0.0f, (float) height, juce::Colour { top }, 0.0f, 0.0f, false };
        g.addColour (0.5, juce::Colour { middle });
        return g;
    };

    return ImageProbe::draw (width, height, [&] (juce::Graphics& g)
                             {
        const auto w = (float) width - 4.0f, h = (float) height - 4.0f;
        // height - 6 is 217 for the editor's size, the same formula as the height cases; jmin caps
        // the bar at the inner height.
        const auto barHeight = juce::jmin (h, (level + 100.0f) * ((float) height - 6.0f) / 106.0f + 6.0f);
        const juce::Rectangle<float> bar { 2.0f, h + 2.0f - barHeight, w, barHeight };

        // 0x4C alpha is the backing's 30 %; the bar's 0xBF is 75 %, the overlay's 0xE6 about 90 %.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x4C));
        g.fillRoundedRectangle ({ 2.0f, 2.0f, w, h }, 3.0f);
        g.setGradientFill (gradient (0xBF440B7D, 0xBF5553A4, 0xBFED1D6B));
        g.fillRoundedRectangle (bar, 3.0f);

        if (doubleFill)
        {
            g.setGradientFill (gradient (0xE6440B7D, 0xE65553A4, 0xE6ED1D6B));
            g.fillRoundedRectangle (bar, 3.0f);
        } });
}

}

TEST (HorizontalMeter, LooksLikeTheBarFilledWithItsGradients)
{
    for (const auto doubleFill : { false, true })
        for (const auto level : { -100.0f, -45.0f, -6.0f, 10.0f })
        {
            SCOPED_TRACE (juce::String (level) + (doubleFill ? " doubled" : " single"));
            const SettledMeter settled (level, doubleFill, false, false);
            // No channel of any pixel may differ from the reference by more than 3.
            EXPECT_LE (ImageProbe::largestDifference (settled.image, referenceBar (level, doubleFill, 30, 223)), 3);
        }
}

TEST (HorizontalMeter, BarIsInsetTwoPixelsOverADarkBacking)
{
    const SettledMeter settled (-40.0f, false, false, false);
    const auto& image = settled.image;

    // Ink fills exactly the inner area: 30 - 4 = 26 columns by 223 - 4 = 219 rows from (2, 2).
    EXPECT_EQ (ImageProbe::inkBounds (image, image.getBounds(), [] (juce::Colour c)
                                      { return c.getAlpha() > 0; }),
               juce::Rectangle<int> (2, 2, 26, 219));
    // At -40 dB the bar's top is near row 92, so row 10 shows only the black backing.
    EXPECT_EQ (image.getPixelAt (15, 10).getAlpha(), 0x4C);
    EXPECT_EQ (image.getPixelAt (15, 10).getBrightness(), 0.0f);
}

TEST (HorizontalMeter, GradientRunsFromVioletAtTheBottomToRedAtTheTop)
{
    // 20 dB fills the bar to its cap, so rows 5 and 218 both lie on the bar.
    const SettledMeter single (20.0f, false, false, false);
    const SettledMeter doubled (20.0f, true, false, false);

    const auto bottom = single.image.getPixelAt (15, 218);
    const auto top = single.image.getPixelAt (15, 5);
    EXPECT_GT (bottom.getBlue(), bottom.getRed());
    EXPECT_GT (top.getRed(), top.getBlue());

    // The overlay makes a doubled bar more opaque than a single one.
    EXPECT_GT (doubled.image.getPixelAt (15, 110).getAlpha(), single.image.getPixelAt (15, 110).getAlpha());
    EXPECT_GT (single.image.getPixelAt (15, 110).getAlpha(), 0xC0);
}

TEST (HorizontalMeter, ValueOnlyMeterShowsThePeakInWhiteBelowZeroAndRedFromZero)
{
    struct Case
    {
        float decibels;
        bool red;
    };

    const Case cases[] { { -12.0f, false }, { -0.1f, false }, { 0.0f, true }, { 3.0f, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.decibels);
        const SettledMeter settled (c.decibels, false, true, true);

        // No bar and no backing: only the number, near the bottom.
        EXPECT_FALSE (ImageProbe::inkBounds (settled.image, { 0, 0, 30, 180 }).has_value());
        const auto text = ImageProbe::inkBounds (settled.image, settled.image.getBounds());
        ASSERT_TRUE (text.has_value());
        EXPECT_GE (text->getY(), 200);
        EXPECT_LE (text->getBottom(), 220);

        const auto redInk = ImageProbe::inkBounds (settled.image, settled.image.getBounds(), isRedInk);
        const auto whiteInk = ImageProbe::inkBounds (settled.image, settled.image.getBounds(), isWhiteInk);
        // Exactly 0 dB already counts as red; -0.1 dB stays white.
        EXPECT_EQ (redInk.has_value(), c.red);
        EXPECT_EQ (whiteInk.has_value(), ! c.red);
    }
}

TEST (HorizontalMeter, TinyMetersPaintWithoutError)
{
    // Sizes from 0 to 4 leave no room, or almost none, inside the 2-pixel inset; the test passes
    // if painting does not fail.
    for (const auto size : { 0, 1, 3, 4 })
    {
        SCOPED_TRACE (size);
        Gui::HorizontalMeter meter ([]
                                    { return 0.0f; },
                                    true,
                                    false,
                                    true);
        meter.setSize (size, size);
        // An 8 x 8 target serves every size, since only painting without error is checked.
        juce::Image image (juce::Image::ARGB, 8, 8, true);
        juce::Graphics g (image);

        for (auto frame = 0; frame < 6; ++frame)
        {
            meter.advanceFrame();
            meter.paint (g);
        }
    }
}

TEST (HorizontalMeter, AsksToRepaintOnlyWhatItsFrameChanged)
{
    struct Case
    {
        const char* kind;
        bool doubleFill, hideBar, showValue;
    };

    const Case cases[] {
        { "bar", false, false, false },
        { "doubled bar", true, false, false },
        { "peak number", false, true, true },
    };

    // Rises, holds, falls slowly, then settles on the floor.
    const auto levelAt = [] (int frame)
    {
        if (frame < 10)
            return -100.0f + 9.0f * (float) frame;
        if (frame < 40)
            return -12.0f + 0.01f * (float) (frame % 2);
        if (frame < 120)
            return -30.0f;
        return -100.0f;
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        auto frame = 0;
        // The callback captures frame by reference, so the level follows the loop counter.
        Gui::HorizontalMeter meter ([&frame, &levelAt]
                                    { return levelAt (frame); },
                                    c.doubleFill,
                                    c.hideBar,
                                    c.showValue);
        meter.setSize (30, 223);
        auto before = ImageProbe::snapshot (meter);
        auto repaints = 0;

        for (; frame < 1200; ++frame)
        {
            SCOPED_TRACE (frame);
            const auto asked = meter.advanceFrame();
            const auto after = ImageProbe::snapshot (meter);
            const auto changed = ImageProbe::differingArea (before, after);

            // The rectangle advanceFrame returns must contain every pixel that changed between
            // snapshots.
            EXPECT_TRUE (changed.isEmpty() || asked.contains (changed)) << asked.toString() << " misses " << changed.toString();
            // A change is a band a few rows deep, never the whole meter.
            EXPECT_LT (asked.getHeight(), c.hideBar ? 20 : 60);
            repaints += asked.isEmpty() ? 0 : 1;
            before = after;
        }

        // Once settled on the floor, frames ask for nothing at all.
        EXPECT_TRUE (meter.advanceFrame().isEmpty());
        // Fewer than all 1200 frames may ask for a repaint, so some frames must ask for nothing.
        EXPECT_LT (repaints, 1200);
    }
}
