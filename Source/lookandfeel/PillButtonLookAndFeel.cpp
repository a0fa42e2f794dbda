/*
 * Draws the pill-shaped toggle buttons: the background callback hands the button's bounds to
 * drawPill, and styleToggle sets the colours that make a text button a see-through toggle.
 */
#include "PillButtonLookAndFeel.h"

#include "Palette.h"

void PillButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool, bool)
{
    drawPill (g, button.getLocalBounds().toFloat(), backgroundColour);
}

void PillButtonLookAndFeel::drawPill (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill)
{
    // Insets 1.2 pixels on each side, then 2 more at top and bottom: a 100 × 24 button gives a
    // 97.6 × 17.6 pill with 8.8-pixel corners.
    bounds = bounds.withSizeKeepingCentre (juce::jmax (bounds.getWidth() - 2.4f, 0.0f), juce::jmax (bounds.getHeight() - 2.4f, 0.0f));
    bounds = bounds.withSizeKeepingCentre (bounds.getWidth(), juce::jmax (bounds.getHeight() - 4.0f, 0.0f));

    juce::Path pill;
    pill.addRoundedRectangle (bounds, 0.5f * bounds.getHeight());

    g.setColour (fill);
    g.fillPath (pill);
    g.setColour (Palette::outlineGrey);
    g.strokePath (pill, juce::PathStrokeType (1.1f));
}

void PillButtonLookAndFeel::styleToggle (juce::TextButton& button)
{
    // Clicking flips the state by itself; both fill colours are transparent, so only the text
    // colour tells on from off.
    button.setClickingTogglesState (true);
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, Palette::magenta);
}
