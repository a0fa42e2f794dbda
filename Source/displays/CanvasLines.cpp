#include "CanvasLines.h"

#include <cmath>

namespace CanvasLines
{
void draw (DotCanvas& canvas, juce::Point<float> from, juce::Point<float> to, float thickness, juce::PixelARGB colour)
{
    auto dx = to.x - from.x;
    auto dy = to.y - from.y;
    if (! std::isfinite (dx) || ! std::isfinite (dy) || (dx == 0.0f && dy == 0.0f))
        return;

    const auto steep = std::abs (dy) > std::abs (dx);
    auto major0 = steep ? from.y : from.x, minor0 = steep ? from.x : from.y;
    auto major1 = steep ? to.y : to.x, minor1 = steep ? to.x : to.y;
    if (major0 > major1)
    {
        std::swap (major0, major1);
        std::swap (minor0, minor1);
    }

    const auto majorSize = steep ? canvas.getHeight() : canvas.getWidth();
    const auto minorSize = steep ? canvas.getWidth() : canvas.getHeight();
    const auto first = juce::jmax (0, (int) std::ceil (major0 - 0.5f));
    const auto last = juce::jmin (majorSize - 1, (int) std::floor (major1 - 0.5f));
    if (first > last)
        return;

    const auto gradient = (minor1 - minor0) / (major1 - major0);
    const auto halfWidth = 0.5f * thickness * std::sqrt (1.0f + gradient * gradient);
    auto lowMinor = minorSize, highMinor = -1;

    const auto blendAt = [&] (int m, int k, float covered)
    {
        if (k < 0 || k >= minorSize)
            return;

        const auto level = juce::roundToInt (juce::jlimit (0.0f, 1.0f, covered) * 255.0f);
        if (level == 0)
            return;

        auto ink = colour;
        ink.multiplyAlpha (level);
        (steep ? canvas.row (m)[k] : canvas.row (k)[m]).blend (ink);
    };

    for (auto m = first; m <= last; ++m)
    {
        const auto centre = minor0 + gradient * ((float) m + 0.5f - major0);
        const auto top = centre - halfWidth, bottom = centre + halfWidth;
        if (! (bottom > 0.0f && top < (float) minorSize))
            continue;

        // Partly covered pixels at the two edges, fully covered between.
        const auto kTop = (int) std::floor (top);
        const auto kBottom = (int) std::floor (bottom);
        if (kTop == kBottom)
            blendAt (m, kTop, bottom - top);
        else
        {
            blendAt (m, kTop, (float) (kTop + 1) - top);
            for (auto k = juce::jmax (kTop + 1, 0); k < juce::jmin (kBottom, minorSize); ++k)
                (steep ? canvas.row (m)[k] : canvas.row (k)[m]).blend (colour);
            blendAt (m, kBottom, bottom - (float) kBottom);
        }

        lowMinor = juce::jmin (lowMinor, juce::jmax (kTop, 0));
        highMinor = juce::jmax (highMinor, juce::jmin (kBottom, minorSize - 1));
    }

    if (highMinor < lowMinor)
        return;

    if (steep)
        canvas.markDirty (lowMinor, first, highMinor - lowMinor + 1, last - first + 1);
    else
        canvas.markDirty (first, lowMinor, last - first + 1, highMinor - lowMinor + 1);
}
}
