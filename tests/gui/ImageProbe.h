#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

/** Drawing into transparent images and asking what a person would see at
    chosen places: colours at pixels and where ink lies.
*/
namespace ImageProbe
{
juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& painter);

/** An opaque picture with a diagonal gradient, so that a copy of it laid
    a pixel off shows. */
juce::Image gradient (int width, int height);

/** The component painted on its own, at its current size. */
juce::Image snapshot (juce::Component&);

/** The smallest rectangle holding every pixel the predicate accepts
        inside the area, or nothing when none does.
*/
std::optional<juce::Rectangle<int>> inkBounds (const juce::Image&, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& isInk);
std::optional<juce::Rectangle<int>> inkBounds (const juce::Image&, juce::Rectangle<int> area);

/** Highest alpha found in the area. */
juce::uint8 maxAlpha (const juce::Image&, juce::Rectangle<int> area);

bool sameColour (juce::Colour a, juce::Colour b, int tolerance = 3);
bool samePixels (const juce::Image& a, const juce::Image& b);

/** What a window shows after repainting only the area: the image as it
    was, cleared there, and the painter drawing within it. */
juce::Image repaintedWithin (const juce::Image&, const juce::RectangleList<int>& area, const std::function<void (juce::Graphics&)>& painter);

/** The smallest rectangle holding every pixel in which two same-sized
    images differ. */
juce::Rectangle<int> differingArea (const juce::Image& a, const juce::Image& b);

/** The largest difference of any channel of any pixel, premultiplied as
    drawn: a faint pixel's colour alone would magnify a rounding step. */
int largestDifference (const juce::Image& a, const juce::Image& b);
}
