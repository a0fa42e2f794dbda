#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pill-shaped toggle of the analysis views (the spectrum's channel
    buttons, the polar sample view's "Party" button): a rounded outline in the
    button's own colour, the same whether hovered or pressed. */
class PillButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;

    /** The pill itself: inset from the bounds, filled, with a grey outline.
        The spectrum's range selector draws the same shape. */
    static void drawPill (juce::Graphics&, juce::Rectangle<float> bounds, juce::Colour fill);

    /** Off: transparent with white text; on: transparent with the accent
        text colour. */
    static void styleToggle (juce::TextButton& button);
};
