#include "CanvasLines.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace CanvasLines
{
namespace
{
    /** A premultiplied colour spread into four 16-bit lanes, so that one
        multiplication scales all its channels. */
    struct Ink
    {
        explicit Ink (juce::PixelARGB colour)
            : lanes (spread (colour.getNativeARGB()))
            , keep (256u - colour.getAlpha())
        {
        }

        static std::uint64_t spread (juce::uint32 argb) { return (argb & 0x00ff00ffu) | ((std::uint64_t) (argb & 0xff00ff00u) << 24); }
        static void store (juce::PixelARGB& pixel, juce::uint32 argb)
        {
            static_assert (sizeof (pixel) == sizeof (argb));
            std::memcpy (static_cast<void*> (&pixel), &argb, sizeof (argb));
        }
        static juce::uint32 gather (std::uint64_t lanes) { return (juce::uint32) ((lanes & 0x00ff00ffu) | ((lanes >> 24) & 0xff00ff00u)); }

        /** The colour over the pixel. Both are premultiplied, so no channel
            can pass 255 and the sums need no clamping: the same result as
            juce::PixelARGB::blend. */
        void over (juce::PixelARGB& pixel) const
        {
            const auto below = (spread (pixel.getNativeARGB()) * keep >> 8) & 0x00ff00ff00ff00ffu;
            store (pixel, gather (lanes + below));
        }

        /** This ink at a fraction of full coverage, rounded to one of 255
            levels; nothing at all when that rounds to 0. */
        void overPart (juce::PixelARGB& pixel, float covered) const
        {
            const auto level = (std::uint64_t) (juce::jlimit (0.0f, 1.0f, covered) * 255.0f + 0.5f);
            if (level == 0)
                return;

            // As juce::PixelARGB::multiplyAlpha.
            const auto scaled = ((lanes * (level + 1)) >> 8) & 0x00ff00ff00ff00ffu;
            const auto alpha = (scaled >> 48) & 0xffu;
            const auto below = (spread (pixel.getNativeARGB()) * (256u - alpha) >> 8) & 0x00ff00ff00ff00ffu;
            store (pixel, gather (scaled + below));
        }

        std::uint64_t lanes;
        std::uint64_t keep;
    };
}

void draw (DotCanvas& canvas, juce::Point<float> from, juce::Point<float> to, float thickness, juce::PixelARGB colour)
{
    const Ink ink (colour);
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

    // Steps of one pixel along the major axis and across it, in pixels of
    // the canvas: rows for steep lines, columns for flat ones.
    const auto stride = canvas.pixelsPerRow();
    const auto majorStep = steep ? stride : 1;
    const auto minorStep = steep ? 1 : stride;
    auto* const origin = canvas.row (0);

    // Rows that reach the canvas start above -2 * halfWidth: shifted up by
    // more than that, truncation rounds down.
    const auto shift = (int) (2.0f * halfWidth) + 2;
    const auto pixelBelow = [shift] (float position)
    { return (int) (position + (float) shift) - shift; };

    auto lowMinor = minorSize, highMinor = -1;

    for (auto m = first; m <= last; ++m)
    {
        const auto centre = minor0 + gradient * ((float) m + 0.5f - major0);
        const auto top = centre - halfWidth, bottom = centre + halfWidth;
        if (! (bottom > 0.0f && top < (float) minorSize))
            continue;

        // Partly covered pixels at the two edges, fully covered between.
        const auto kTop = pixelBelow (top);
        const auto kBottom = pixelBelow (bottom);
        auto* const line = origin + (size_t) m * (size_t) majorStep;

        if (kTop == kBottom)
            ink.overPart (line[(size_t) kTop * (size_t) minorStep], bottom - top);
        else
        {
            if (kTop >= 0)
                ink.overPart (line[(size_t) kTop * (size_t) minorStep], (float) (kTop + 1) - top);

            const auto fullEnd = juce::jmin (kBottom, minorSize);
            auto* pixel = line + (size_t) juce::jmax (kTop + 1, 0) * (size_t) minorStep;
            for (auto k = juce::jmax (kTop + 1, 0); k < fullEnd; ++k, pixel += minorStep)
                ink.over (*pixel);

            if (kBottom < minorSize)
                ink.overPart (line[(size_t) kBottom * (size_t) minorStep], bottom - (float) kBottom);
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
