/*
 * Tests popup-menu drawing by rendering the background and single items into transparent images,
 * then checking sampled pixels and the bounds of the ink. Every item goes through drawItem, which
 * uses a fixed 160 x 24 area with the same text and shortcut, so the only things that change are
 * the ItemState flags and an optional text colour.
 */
#include "ImageProbe.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// One grey shared by the frame, the highlight and the separator.
const juce::Colour outlineGrey { 0xFF999999 };
const juce::Rectangle<int> itemArea { 0, 0, 160, 24 };

struct ItemState
{
    // The defaults describe a plain active item. The tests' brace lists follow this field order:
    // separator, active, highlighted, ticked, subMenu.
    bool separator = false, active = true, highlighted = false, ticked = false, subMenu = false;
};

juce::Image drawItem (ZovOdeLookAndFeel& lookAndFeel, ItemState state, const juce::Colour* textColour = nullptr)
{
    return ImageProbe::draw (itemArea.getWidth(), itemArea.getHeight(), [&] (juce::Graphics& g)
                             { lookAndFeel.drawPopupMenuItem (g, itemArea, state.separator, state.active, state.highlighted, state.ticked, state.subMenu, "Hann", "Ctrl+H", nullptr, textColour); });
}

// Near-white and fairly opaque, so the 0x99 grey highlight never counts as text.
bool isWhiteInk (juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 0xE0 && c.getGreen() > 0xE0 && c.getBlue() > 0xE0; }
}

TEST (PopupMenuDrawing, BlackWithAGreyFrame)
{
    ZovOdeLookAndFeel lookAndFeel;
    // The background colour id is set to yellow, yet the centre is expected to be black, so the
    // drawing must not take its fill from that id.
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, juce::Colours::yellow);
    const auto image = ImageProbe::draw (120, 80, [&] (juce::Graphics& g)
                                         { lookAndFeel.drawPopupMenuBackground (g, 120, 80); });

    EXPECT_EQ (image.getPixelAt (60, 40), juce::Colours::black);
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (60, 0), outlineGrey));
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (0, 40), outlineGrey));
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (119, 79), outlineGrey));
}

TEST (PopupMenuDrawing, TicksArrowsShortcutsAndInactiveStateAreNotShown)
{
    ZovOdeLookAndFeel lookAndFeel;
    const auto plain = drawItem (lookAndFeel, {});
    const auto red = juce::Colours::red;

    // Each call differs from the plain item in one thing only (ticked, then sub-menu, then
    // inactive, then a red text colour), and every picture must match it pixel for pixel.
    EXPECT_TRUE (ImageProbe::samePixels (plain, drawItem (lookAndFeel, { false, true, false, true, false })));
    EXPECT_TRUE (ImageProbe::samePixels (plain, drawItem (lookAndFeel, { false, true, false, false, true })));
    EXPECT_TRUE (ImageProbe::samePixels (plain, drawItem (lookAndFeel, { false, false, false, false, false })));
    EXPECT_TRUE (ImageProbe::samePixels (plain, drawItem (lookAndFeel, {}, &red)));
}

TEST (PopupMenuDrawing, ItemTextIsWhiteAndIndented)
{
    ZovOdeLookAndFeel lookAndFeel;

    for (const auto highlighted : { false, true })
    {
        SCOPED_TRACE (highlighted);
        ItemState state;
        state.highlighted = highlighted;
        const auto image = drawItem (lookAndFeel, state);

        const auto text = ImageProbe::inkBounds (image, itemArea, isWhiteInk);
        ASSERT_TRUE (text.has_value());
        // The text must start 10 to 12 pixels in and end by x 150 of the 160-pixel row.
        EXPECT_GE (text->getX(), 10);
        EXPECT_LE (text->getX(), 12);
        EXPECT_LE (text->getRight(), 150);
    }
}

TEST (PopupMenuDrawing, HighlightedItemGetsAGreyBackground)
{
    ZovOdeLookAndFeel lookAndFeel;
    ItemState highlighted;
    highlighted.highlighted = true;

    // Without the highlight the corner stays transparent; with it the grey reaches the row's far
    // corners.
    EXPECT_EQ (drawItem (lookAndFeel, {}).getPixelAt (155, 2).getAlpha(), 0);
    EXPECT_EQ (drawItem (lookAndFeel, highlighted).getPixelAt (155, 2), outlineGrey);
    EXPECT_EQ (drawItem (lookAndFeel, highlighted).getPixelAt (0, 23), outlineGrey);
}

TEST (PopupMenuDrawing, SeparatorIsOneGreyRowAcrossTheMiddle)
{
    ZovOdeLookAndFeel lookAndFeel;
    ItemState separator;
    separator.separator = true;
    const auto image = drawItem (lookAndFeel, separator);

    // 24 rows high: rows 0 to 10 are skipped, row 11 is the line.
    const auto line = ImageProbe::inkBounds (image, itemArea);
    ASSERT_TRUE (line.has_value());
    // Under the default ink test, the separator runs from x 5 to x 155 on row 11 only.
    EXPECT_EQ (*line, juce::Rectangle<int> (5, 11, 150, 1));
    EXPECT_EQ (image.getPixelAt (80, 11), outlineGrey);
}
