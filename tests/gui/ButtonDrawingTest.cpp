/*
 * Renders ZovOdeLookAndFeel's drawing into images through ImageProbe and checks the pixels. For
 * the button background it checks the pill's inset, fill, partly covered outline and round
 * corners, and that hovering or pressing changes nothing. The ToggleDrawing fixture attaches the
 * look-and-feel to a toggle and sizes it from each parameter's height. Tests on it check the tick
 * box, the empty gap before the text, and that the tick shows only when on. They also check that
 * disabling keeps the box and halves the text's alpha.
 */
#include "ImageProbe.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// The fill colour is passed in by the test; green keeps it apart from the grey outline.
const juce::Colour fill { 0xFF20C040 };
const juce::Colour outlineGrey { 0xFF999999 };

juce::Image buttonBackground (ZovOdeLookAndFeel& lookAndFeel, juce::Button& button, bool highlighted, bool down)
{
    // Draws at the button's current size, so setSize must come before this call.
    return ImageProbe::draw (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g)
                             { lookAndFeel.drawButtonBackground (g, button, fill, highlighted, down); });
}
}

TEST (ButtonBackground, IsAnInsetPillWithHalfHeightCorners)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::TextButton button;
    button.setSize (120, 30);
    const auto image = buttonBackground (lookAndFeel, button, false, false);

    // Pill (1.2, 1.2, 117.6, 27.6), corner 13.8: filled inside; beyond it
    // only the outer third of the 1.1-pixel outline reaches the edge pixels;
    // the corners are cut round.
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (60, 15), fill));
    // (3, 15) lies just inside the left end at mid-height and (16, 3) just inside the top, past
    // the corner radius.
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (3, 15), fill));
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (16, 3), fill));

    for (const auto& edge : { juce::Point<int> { 60, 0 }, { 60, 29 }, { 119, 15 } })
    {
        SCOPED_TRACE (edge.toString());
        const auto pixel = image.getPixelAt (edge.x, edge.y);
        // Alpha is forced opaque so the hue is compared alone; coverage is checked on the next
        // line.
        EXPECT_TRUE (ImageProbe::sameColour (pixel.withAlpha ((juce::uint8) 0xFF), outlineGrey, 6));
        // About a third of the outline's cover: 0.35 * 255 ≈ 89, within 16.
        EXPECT_NEAR (pixel.getAlpha(), 0.35 * 255, 16);
    }

    // Pixels near each corner lie outside the 13.8-radius round and stay fully transparent.
    EXPECT_EQ (image.getPixelAt (3, 3).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (3, 4).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (4, 3).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (116, 26).getAlpha(), 0);

    // The grey outline runs along the inset edge.
    const auto edge = image.getPixelAt (60, 1);
    EXPECT_GT (edge.getAlpha(), 0x80);
    EXPECT_TRUE (ImageProbe::sameColour (edge.withAlpha ((juce::uint8) 0xFF), outlineGrey, 40));
}

TEST (ButtonBackground, LooksTheSameHoveredPressedOrIdle)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::TextButton button;
    button.setSize (90, 30);
    const auto idle = buttonBackground (lookAndFeel, button, false, false);

    EXPECT_TRUE (ImageProbe::samePixels (idle, buttonBackground (lookAndFeel, button, true, false)));
    EXPECT_TRUE (ImageProbe::samePixels (idle, buttonBackground (lookAndFeel, button, false, true)));
    EXPECT_TRUE (ImageProbe::samePixels (idle, buttonBackground (lookAndFeel, button, true, true)));
}

namespace
{
// The expected layout for one toggle height: the tick box rectangle and the x at which the text
// starts.
struct ToggleGeometry
{
    int height;
    juce::Rectangle<float> tickBox;
    int textStart;
};

// Google Test prints a parameter through PrintTo in failure messages; only the height is shown.
void PrintTo (const ToggleGeometry& geometry, std::ostream* os)
{
    *os << geometry.height << " pixels high";
}

class ToggleDrawing : public ::testing::TestWithParam<ToggleGeometry>
{
protected:
    ToggleDrawing()
    {
        toggle.setLookAndFeel (&lookAndFeel);
        toggle.setColour (juce::ToggleButton::textColourId, juce::Colours::black);
        toggle.setSize (200, GetParam().height);
    }

    // Detaches the look-and-feel from the toggle before the members are destroyed.
    ~ToggleDrawing() override { toggle.setLookAndFeel (nullptr); }

    ZovOdeLookAndFeel lookAndFeel;
    juce::ToggleButton toggle { "HHHH" };
};

// Dark means more than half opaque with brightness below 0.55, which matches the black text and
// tick.
bool isDark (juce::Colour c) { return c.getAlpha() > 0x80 && c.getBrightness() < 0.55f; }
}

TEST_P (ToggleDrawing, PlacesTheTickBoxAndTheText)
{
    const auto geometry = GetParam();
    const auto image = ImageProbe::snapshot (toggle);

    // The box is sought left of textStart - 2 as any pixel more than half opaque.
    const auto box = ImageProbe::inkBounds (image, { 0, 0, geometry.textStart - 2, geometry.height }, [] (juce::Colour c)
                                            { return c.getAlpha() > 0x80; });
    ASSERT_TRUE (box.has_value());
    EXPECT_NEAR (box->getX(), geometry.tickBox.getX(), 1.0);
    EXPECT_NEAR (box->getY(), geometry.tickBox.getY(), 1.0);
    EXPECT_NEAR (box->getWidth(), geometry.tickBox.getWidth(), 1.5);
    EXPECT_NEAR (box->getHeight(), geometry.tickBox.getHeight(), 1.5);

    // Nothing between the box and the text; the text starts at its offset
    // (a glyph's side bearing may add a pixel or two).
    const auto boxRight = (int) std::ceil (geometry.tickBox.getRight()) + 1;
    EXPECT_FALSE (ImageProbe::inkBounds (image, { boxRight, 0, geometry.textStart - boxRight, geometry.height }).has_value());
    const auto text = ImageProbe::inkBounds (image, { geometry.textStart, 0, 200, geometry.height }, isDark);
    ASSERT_TRUE (text.has_value());
    EXPECT_LE (text->getX(), geometry.textStart + 3);
}

TEST_P (ToggleDrawing, TickIsBlackInsideTheBoxOnlyWhenOn)
{
    const auto box = GetParam().tickBox.toNearestInt();

    toggle.setToggleState (false, juce::dontSendNotification);
    // reduced (1) leaves out the box's own border, so only a tick inside it would count.
    EXPECT_FALSE (ImageProbe::inkBounds (ImageProbe::snapshot (toggle), box.reduced (1), isDark).has_value());

    toggle.setToggleState (true, juce::dontSendNotification);
    const auto tick = ImageProbe::inkBounds (ImageProbe::snapshot (toggle), box, isDark);
    ASSERT_TRUE (tick.has_value());
    EXPECT_TRUE (box.contains (*tick));
}

TEST_P (ToggleDrawing, DisabledKeepsTheBoxAndHalvesTheText)
{
    const auto geometry = GetParam();
    const juce::Rectangle<int> boxArea { 0, 0, geometry.textStart - 2, geometry.height };
    const juce::Rectangle<int> textArea { geometry.textStart, 0, 200, geometry.height };
    toggle.setToggleState (true, juce::dontSendNotification);

    const auto enabled = ImageProbe::snapshot (toggle);
    toggle.setEnabled (false);
    const auto disabled = ImageProbe::snapshot (toggle);

    // createCopy makes standalone images of the clipped box areas so they can be compared pixel
    // for pixel.
    EXPECT_TRUE (ImageProbe::samePixels (enabled.getClippedImage (boxArea).createCopy(), disabled.getClippedImage (boxArea).createCopy()));
    const auto enabledText = ImageProbe::maxAlpha (enabled, textArea);
    EXPECT_GT (enabledText, 0x80);
    // The disabled text's strongest pixel has half the enabled alpha, within 3.
    EXPECT_NEAR (ImageProbe::maxAlpha (disabled, textArea), enabledText / 2, 3);
}

// The box is centred vertically: (20 - 15) / 2 = 2.5, (10 - 7.5) / 2 = 1.25 and (30 - 15) / 2 =
// 7.5; the last lambda names each case by its height.
INSTANTIATE_TEST_SUITE_P (Heights,
                          ToggleDrawing,
                          ::testing::Values (ToggleGeometry { 20, { 4.0f, 2.5f, 15.0f, 15.0f }, 25 },
                                             ToggleGeometry { 10, { 4.0f, 1.25f, 7.5f, 7.5f }, 18 },
                                             ToggleGeometry { 30, { 4.0f, 7.5f, 15.0f, 15.0f }, 25 }),
                          [] (const auto& testInfo)
                          { return std::to_string (testInfo.param.height) + "PixelsHigh"; });
