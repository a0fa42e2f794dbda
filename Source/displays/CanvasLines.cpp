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

    for (auto m = first; m <= last; ++m)
    {
        const auto centre = minor0 + gradient * ((float) m + 0.5f - major0);
        const auto top = centre - halfWidth, bottom = centre + halfWidth;
        const auto k0 = juce::jmax (0, (int) std::floor (top));
        const auto k1 = juce::jmin (minorSize - 1, (int) std::floor (bottom));

        for (auto k = k0; k <= k1; ++k)
        {
            const auto covered = juce::jmin (bottom, (float) k + 1.0f) - juce::jmax (top, (float) k);
            const auto level = juce::roundToInt (juce::jlimit (0.0f, 1.0f, covered) * 255.0f);
            if (level == 0)
                continue;

            auto& pixel = steep ? canvas.row (m)[k] : canvas.row (k)[m];
            auto ink = colour;
            ink.multiplyAlpha (level);
            pixel.blend (ink);
        }

        lowMinor = juce::jmin (lowMinor, k0);
        highMinor = juce::jmax (highMinor, k1);
    }

    if (highMinor < lowMinor)
        return;

    if (steep)
        canvas.markDirty (lowMinor, first, highMinor - lowMinor + 1, last - first + 1);
    else
        canvas.markDirty (first, lowMinor, last - first + 1, highMinor - lowMinor + 1);
}
}
