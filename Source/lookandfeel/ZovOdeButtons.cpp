/*
 * Draws this look and feel's buttons: text buttons as a pill filled with their colour and outlined
 * in grey, toggles as a white square tick box with the text fitted to its right.
 */
#include "Palette.h"
#include "ZovOdeLookAndFeel.h"

#include <cmath>

void ZovOdeLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool, bool)
{
    // Insets 1.2 pixels all round so the 1.1-pixel outline, half of which falls outside the path,
    // stays inside the button.
    const auto width = juce::jmax ((float) button.getWidth() - 2.4f, 0.0f);
    const auto height = juce::jmax ((float) button.getHeight() - 2.4f, 0.0f);
    const auto corner = 0.5f * height;

    juce::Path pill;
    pill.addRoundedRectangle (1.2f, 1.2f, width, height, corner, corner, true, true, true, true);

    g.setColour (backgroundColour);
    g.fillPath (pill);
    g.setColour (Palette::outlineGrey);
    g.strokePath (pill, juce::PathStrokeType (1.1f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void ZovOdeLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool isDown)
{
    const auto height = (float) button.getHeight();
    // The box is at most 15 pixels and shrinks to three-quarters of a short button's height: a
    // 16-pixel button gets a 12-pixel box, 2 pixels from the top.
    const auto boxSize = juce::jmin (15.0f, 0.75f * height);

    drawTickBox (g, button, 4.0f, (height - boxSize) * 0.5f, boxSize, boxSize, button.getToggleState(), button.isEnabled(), isHighlighted, isDown);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (boxSize);

    if (! button.isEnabled())
        g.setOpacity (0.5f);

    // Text keeps 2 pixels clear of the right edge; a 15-pixel box puts it at x = 25.
    const auto textX = (int) std::lround (boxSize) + 10;
    g.drawFittedText (button.getButtonText(),
                      { textX, 0, juce::jmax (button.getWidth() - textX, 2) - 2, button.getHeight() },
                      juce::Justification::centredLeft,
                      10);
}

void ZovOdeLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component&, float x, float y, float w, float h, bool ticked, bool, bool, bool)
{
    const juce::Rectangle<float> box { x, y, w, h };

    g.setColour (juce::Colours::white);
    g.fillRect (box);
    g.setColour (Palette::outlineGrey);
    g.drawRect (box, 0.6f);

    if (ticked)
    {
        // The tick is scaled into the box inset 2 pixels at the sides and 3 at top and bottom.
        const juce::Rectangle<float> tickArea { x + 2.0f, y + 3.0f, juce::jmax (w - 4.0f, 0.0f), juce::jmax (h - 6.0f, 0.0f) };
        const auto tick = getTickShape (0.75f);

        g.setColour (juce::Colours::black);
        g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, false));
    }
}
