/*
 * Tests the decibel readout text and the meter that draws it. `readoutText` is checked against a
 * table of values, covering rounding at halves and non-finite input. `AtomicTextMeter` is rendered
 * with `ImageProbe` and its pixels are checked for ink colour and for placement under its look and
 * feel. Each meter reads its value through the lambda it is built with.
 */
#include "ImageProbe.h"
#include "displays/AtomicTextMeter.h"
#include "displays/ReadoutText.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

#include <limits>

// Halves round away from zero: 2.5 gives "3" and -0.5 gives "-1". -0.4 and -0.0 both print "0",
// never "-0". NaN reads as -100, and the infinities come out as plus or minus 1000000000.
TEST (ReadoutText, WholeDecibelsHalvesAwayFromZeroAndNoNegativeZero)
{
    const std::pair<float, const char*> cases[] {
        { -0.4f, "0" },
        { -0.0f, "0" },
        { -0.5f, "-1" },
        { 0.5f, "1" },
        { 0.49f, "0" },
        { 2.5f, "3" },
        { -23.6f, "-24" },
        { -100.0f, "-100" },
        { 12.0f, "12" },
        { std::numeric_limits<float>::quiet_NaN(), "-100" },
        { std::numeric_limits<float>::infinity(), "1000000000" },
        { -std::numeric_limits<float>::infinity(), "-1000000000" },
    };

    // The streamed decibels names the failing case in the output.
    for (const auto& [decibels, text] : cases)
        EXPECT_EQ (Gui::readoutText (decibels), text) << decibels;
}

namespace
{
// Red ink needs a strong red and a weak green, and white ink needs both strong, so no pixel counts
// as both.
bool isRedInk (juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 0xA0 && c.getGreen() < 0x60; }
bool isWhiteInk (juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 0xA0 && c.getGreen() > 0xA0; }
}

TEST (AtomicTextMeter, NearWhiteBelowZeroRedFromZero)
{
    // 0 dB is where red starts; -0.4, which rounds to "0", still draws near white.
    const std::pair<float, bool> cases[] { { -24.0f, false }, { -0.4f, false }, { 0.0f, true }, { 3.0f, true } };

    for (const auto& [decibels, red] : cases)
    {
        SCOPED_TRACE (decibels);
        // The lambda holds its own copy of the case's value, so the meter always reads that
        // constant.
        Gui::AtomicTextMeter readout ([value = decibels]
                                      { return value; });
        readout.setSize (30, 20);
        const auto image = ImageProbe::snapshot (readout);

        // Exactly one of the two ink kinds may appear anywhere in the snapshot.
        EXPECT_EQ (ImageProbe::inkBounds (image, image.getBounds(), isRedInk).has_value(), red);
        EXPECT_EQ (ImageProbe::inkBounds (image, image.getBounds(), isWhiteInk).has_value(), ! red);
    }
}

TEST (AtomicTextMeter, SitsAtTheBottomInTheReadoutFontOfItsLookAndFeel)
{
    // The same meter is redrawn after the look and feel's `readoutFont` changes, so only the font
    // differs between the two snapshots.
    ZovOdeLookAndFeel lookAndFeel;
    Gui::AtomicTextMeter readout ([]
                                  { return -8.0f; });
    readout.setSize (60, 60);
    readout.setLookAndFeel (&lookAndFeel);

    const auto inkHeightWithFont = [&] (float height)
    {
        lookAndFeel.readoutFont = juce::Font (height);
        const auto image = ImageProbe::snapshot (readout);
        const auto ink = ImageProbe::inkBounds (image, image.getBounds());
        EXPECT_TRUE (ink.has_value());
        // The ink must reach at least row 50 of the 60-pixel height, whatever the font size.
        EXPECT_GE (ink.value_or (juce::Rectangle<int>()).getBottom(), 50);
        return ink.value_or (juce::Rectangle<int>()).getHeight();
    };

    const auto small = inkHeightWithFont (10.0f);
    const auto large = inkHeightWithFont (40.0f);
    // A font four times as tall must give more than three times the ink height, which shows the
    // meter uses the font from its look and feel.
    EXPECT_GT (large, 3 * small);

    // Detaches the test's own look and feel from the meter before both go out of scope.
    readout.setLookAndFeel (nullptr);
}
