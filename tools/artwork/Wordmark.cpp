/*
 * Measures the word at cap height 1, takes the largest cap height whose band fits the inset area,
 * lays the word out again at that size and centres it, then fills the outline with a top-to-bottom
 * gradient.
 */
#include "Wordmark.h"

#include "Letterforms.h"

juce::Image drawWordmark (int width, int height)
{
    juce::Image picture { juce::Image::ARGB, width, height, true };
    juce::Graphics g { picture };

    const juce::String name { "SORVANE" };
    const auto tracking = 0.42f;
    const auto area = juce::Rectangle<float> { (float) width, (float) height }.reduced (0.04f * (float) width, 0.2f * (float) height);
    const auto unitBand = Letterforms::layOut (name, tracking, 1.0f).band;
    const auto capHeight = juce::jmin (area.getWidth() / unitBand.getWidth(), area.getHeight() / unitBand.getHeight());
    const auto word = Letterforms::layOut (name, tracking, capHeight);
    const auto placement = juce::AffineTransform::translation (area.getCentre() - word.band.getCentre());

    // Clipping to the band cuts the run-on ends flat at the baseline and cap line.
    g.reduceClipRegion (word.band.transformedBy (placement).getSmallestIntegerContainer());

    const auto top = area.getY(), bottom = area.getBottom();
    juce::ColourGradient light { juce::Colour { 0xFFFFFFFF }, 0.0f, top, juce::Colour { 0xFFE4D6FF }, 0.0f, bottom, false };
    g.setGradientFill (light);
    g.fillPath (word.outline, placement);
    return picture;
}
