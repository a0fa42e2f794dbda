/*
 * Paints a combo box as an outlined pill holding only a white chevron, and its popup menu as
 * 14-pixel white text on black inside a one-pixel grey border. Highlighted rows are filled grey,
 * and separators are drawn as thin grey lines. getPopupMenuFont supplies the font that
 * drawPopupMenuItem sets.
 */
#include "ArrowOnlyComboBoxLookAndFeel.h"

#include "lookandfeel/Palette.h"
#include "lookandfeel/PillButtonLookAndFeel.h"

namespace
{
constexpr float menuFontHeight = 14.0f;
}

void ArrowOnlyComboBoxLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (juce::Colours::black);
    g.setColour (Palette::outlineGrey);
    g.drawRect (0, 0, width, height, 1);
}

void ArrowOnlyComboBoxLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool, bool isHighlighted, bool, bool, const juce::String& text, const juce::String&, const juce::Drawable*, const juce::Colour*)
{
    if (isSeparator)
    {
        g.setColour (Palette::outlineGrey);
        // A one-pixel line just above the row's centre, inset 5 pixels at each end.
        g.fillRect (area.getX() + 5, area.getCentreY() - 1, area.getWidth() - 10, 1);
        return;
    }

    if (isHighlighted)
    {
        g.setColour (Palette::outlineGrey);
        g.fillRect (area);
    }

    g.setColour (juce::Colours::white);
    g.setFont (getPopupMenuFont());
    // Inset 10 pixels from both sides: for an area 0..120 wide, the text runs from 10 to 110.
    g.drawText (text, area.withTrimmedLeft (10).withWidth (area.getWidth() - 20), juce::Justification::centredLeft, true);
}

juce::Font ArrowOnlyComboBoxLookAndFeel::getPopupMenuFont() { return juce::Font (menuFontHeight); }

void ArrowOnlyComboBoxLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox&)
{
    const juce::Rectangle<float> bounds { (float) width, (float) height };
    PillButtonLookAndFeel::drawPill (g, bounds, juce::Colours::transparentBlack);

    const auto w = (float) width, h = (float) height;
    // For a 40 x 20 box, the tip is at (20, 13) and the arms start at (7.2, 7) and (32.8, 7).
    const juce::Point<float> tip { 0.5f * w, 0.65f * h };
    g.setColour (juce::Colours::white);
    g.drawLine ({ { 0.18f * w, 0.35f * h }, tip }, 2.0f);
    g.drawLine ({ { 0.82f * w, 0.35f * h }, tip }, 2.0f);
}
