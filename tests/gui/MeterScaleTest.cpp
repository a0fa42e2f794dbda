#include "ImageProbe.h"
#include "displays/HMeterValues.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

TEST (HMeterValues, MarksFromSixDownToMinusSixtyRightAligned)
{
    ZovOdeLookAndFeel lookAndFeel;
    lookAndFeel.scaleFont = juce::Font (10.0f);
    Gui::HMeterValues scale;
    scale.setLookAndFeel (&lookAndFeel);
    scale.setSize (40, 224);
    const auto image = ImageProbe::snapshot (scale);
    scale.setLookAndFeel (nullptr);

    // Inner height 220: +6 dB at y 0, then 20 pixels per 6 dB down to
    // -60 dB at y 220. Each text box is 35 x 12, centred on its mark and
    // ending at x 38.
    struct Mark
    {
        int decibels, y;
    };
    const Mark marks[] { { 6, 0 }, { 0, 20 }, { -6, 40 }, { -12, 60 }, { -24, 100 }, { -36, 140 }, { -48, 180 }, { -60, 220 } };

    for (const auto& mark : marks)
    {
        SCOPED_TRACE (mark.decibels);
        const auto ink = ImageProbe::inkBounds (image, { 0, mark.y - 6, 40, 12 });
        ASSERT_TRUE (ink.has_value());
        EXPECT_LE (ink->getRight(), 38);
        EXPECT_GE (ink->getRight(), 35);
        EXPECT_GE (ink->getX(), 3);
    }

    // No mark at -18, -30, -42 or -54.
    for (const auto emptyY : { 80, 120, 160, 200 })
        EXPECT_FALSE (ImageProbe::inkBounds (image, { 0, emptyY - 4, 40, 8 }).has_value()) << emptyY;

    // Translucent white: no pixel more opaque than the text colour.
    EXPECT_LE (ImageProbe::maxAlpha (image, image.getBounds()), 0xB2);
    EXPECT_GT (ImageProbe::maxAlpha (image, image.getBounds()), 0x80);
    const auto notWhite = [] (juce::Colour c)
    { return c.getAlpha() > 0x40 && c.getBrightness() < 0.95f; };
    EXPECT_FALSE (ImageProbe::inkBounds (image, image.getBounds(), notWhite).has_value());
}

TEST (HMeterValues, UsesTenPixelTextWithoutItsLookAndFeel)
{
    Gui::HMeterValues scale;
    scale.setSize (40, 224);
    const auto image = ImageProbe::snapshot (scale);

    const auto ink = ImageProbe::inkBounds (image, { 0, 14, 40, 12 });
    ASSERT_TRUE (ink.has_value());
    EXPECT_LE (ink->getHeight(), 10);
    EXPECT_GE (ink->getHeight(), 5);
}
