/*
 * Paints popup menus as a black panel with a one-pixel grey border. Each item is drawn either as a
 * thin grey separator line or as a row of white text, which gets a grey fill when it is
 * highlighted.
 */
#include "Palette.h"
#include "ZovOdeLookAndFeel.h"

void ZovOdeLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (juce::Colours::black);
    g.setColour (Palette::outlineGrey);
    g.drawRect (juce::Rectangle<int> { 0, 0, width, height }.toFloat(), 1.0f);
}

void ZovOdeLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool, bool isHighlighted, bool, bool, const juce::String& text, const juce::String&, const juce::Drawable*, const juce::Colour*)
{
    if (isSeparator)
    {
        auto line = area.reduced (5, 0);
        // Moves the one-pixel line to just above the middle of the item. For a 9-pixel area, 9 / 2
        // - 1 = 3 rows are removed, so the line lands on row 3 of rows 0 to 8.
        line.removeFromTop (line.getHeight() / 2 - 1);
        g.setColour (Palette::outlineGrey);
        g.fillRect (line.removeFromTop (1));
        return;
    }

    // Ticks, arrows, shortcuts and icons are deliberately not drawn: the
    // menus here are plain lists of choices.
    if (isHighlighted)
    {
        g.setColour (Palette::outlineGrey);
        g.fillRect (area);
    }

    g.setColour (juce::Colours::white);
    g.setFont (14.0f);
    // The text is inset 10 pixels on each side. jmax keeps the width at zero rather than negative
    // for items narrower than 20 pixels, and the final true shortens overlong text with an
    // ellipsis.
    g.drawText (text,
                juce::Rectangle<int> { area.getX() + 10, area.getY(), juce::jmax (area.getWidth() - 20, 0), area.getHeight() },
                juce::Justification::centredLeft,
                true);
}
