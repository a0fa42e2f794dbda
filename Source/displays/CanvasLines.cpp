#include "CanvasLines.h"

#include "PixelOver.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace CanvasLines
{
namespace
{
    /** A premultiplied colour spread into four 16-bit lanes, so that one
        multiplication scales all its channels. */
    class Ink
    {
    public:
        explicit Ink (juce::PixelARGB colour)
            : lanes (spread (colour.getNativeARGB()))
            , keep (256u - colour.getAlpha())
        {
        }

        /** The colour over the pixel. Both are premultiplied, so no channel
            can pass 255 and the sums need no clamping: the same result as
            juce::PixelARGB::blend. */
        void over (juce::PixelARGB& pixel) const { blend (pixel, lanes, keep); }

        /** This ink over a part of the pixel, in 65536ths, rounded to one
            of 255 levels; nothing at all when that rounds to 0. */
        void overPart (juce::PixelARGB& pixel, std::int64_t covered) const
        {
            const auto level = (std::uint64_t) ((covered * 255 + 32768) >> 16);
            if (level == 0)
                return;

            // As juce::PixelARGB::multiplyAlpha.
            const auto scaled = ((lanes * (level + 1)) >> 8) & channelMask;
            blend (pixel, scaled, 256u - (scaled >> 48));
        }

    private:
        static constexpr std::uint64_t channelMask = 0x00ff00ff00ff00ffu;
        static std::uint64_t spread (juce::uint32 argb) { return (argb & 0x00ff00ffu) | ((std::uint64_t) (argb & 0xff00ff00u) << 24); }
        static juce::uint32 gather (std::uint64_t lanes) { return (juce::uint32) ((lanes & 0x00ff00ffu) | ((lanes >> 24) & 0xff00ff00u)); }

        static void blend (juce::PixelARGB& pixel, std::uint64_t inkLanes, std::uint64_t inkKeep)
        {
            const auto below = (spread (pixel.getNativeARGB()) * inkKeep >> 8) & channelMask;
            const auto argb = gather (inkLanes + below);
            static_assert (sizeof (pixel) == sizeof (argb));
            std::memcpy (static_cast<void*> (&pixel), &argb, sizeof (argb));
        }

        std::uint64_t lanes, keep;
    };

    /** Four steps along a line at once, one per vector lane, each drawn
        as Ink draws one: step i's pixels across the line start at
        first + i * majorStep and lie minorStep apart; the line's top edge
        crosses them at top + i * step, its bottom edge width further on,
        in 65536ths of a pixel. The slots pixels from each step's top pixel
        on must lie in the image. */
    void drawFourSteps (juce::PixelARGB* first, size_t majorStep, size_t minorStep, std::int32_t top, std::int32_t step, std::int32_t width, int slots, FourPixels::Pixels colour)
    {
        using Pixels = FourPixels::Pixels;
        using Signed = std::int32_t __attribute__ ((vector_size (16)));
        constexpr std::int32_t one = 1 << 16;

        // As Ink::overPart: each edge pixel's level of 255, and a factor
        // of level + 1, or 0 when the level rounds to nothing.
        const auto factorsOf = [] (Signed covered)
        {
            const auto levels = ((covered << 8) - covered + 32768) >> 16;
            return (Pixels) (levels + 1) & (Pixels) (levels != 0);
        };

        const auto tops = Signed { 0, 1, 2, 3 } * step + top;
        const auto bottoms = tops + width;
        const auto topPixels = tops >> 16;
        const auto lasts = (bottoms >> 16) - topPixels;
        const auto topFactors = factorsOf (one - (tops & (one - 1)));
        const auto bottomFactors = factorsOf (bottoms & (one - 1));

        juce::PixelARGB* pixels[] { first + (size_t) topPixels[0] * minorStep,
                                    first + majorStep + (size_t) topPixels[1] * minorStep,
                                    first + 2 * majorStep + (size_t) topPixels[2] * minorStep,
                                    first + 3 * majorStep + (size_t) topPixels[3] * minorStep };

        for (auto slot = 0;;)
        {
            const auto factors = slot == 0 ? topFactors : (((Pixels) (slot < lasts) & 256u) | ((Pixels) (slot == lasts) & bottomFactors));
            const Pixels below { pixels[0]->getNativeARGB(), pixels[1]->getNativeARGB(), pixels[2]->getNativeARGB(), pixels[3]->getNativeARGB() };
            const auto laid = FourPixels::layOver (below, FourPixels::scaled (colour, FourPixels::factors (factors)));
            for (size_t i = 0; i < 4; ++i)
            {
                const auto argb = laid[i];
                std::memcpy (static_cast<void*> (pixels[i]), &argb, sizeof (argb));
            }

            // On to the next pixels across, but never past the last.
            if (++slot == slots)
                break;
            for (auto& pixel : pixels)
                pixel += minorStep;
        }
    }
}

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

    const Ink ink (colour);

    const auto gradient = (minor1 - minor0) / (major1 - major0);
    const auto halfWidth = 0.5f * thickness * std::sqrt (1.0f + gradient * gradient);

    // Steps of one pixel along the major axis and across it, in pixels of
    // the canvas: rows for steep lines, columns for flat ones.
    const auto stride = canvas.pixelsPerRow();
    const auto majorStep = (size_t) (steep ? stride : 1);
    const auto minorStep = (size_t) (steep ? 1 : stride);
    auto* const origin = canvas.row (0);

    // Positions across the line in 65536ths of a pixel.
    constexpr std::int64_t one = 1 << 16;
    const auto fixed = [] (double position)
    { return (std::int64_t) std::llround (position * (double) one); };
    auto centre = fixed ((double) minor0 + (double) gradient * ((double) first + 0.5 - (double) major0));
    const auto step = fixed ((double) gradient);
    const auto half = fixed ((double) halfWidth);
    const auto end = (std::int64_t) minorSize * one;

    auto firstDrawn = -1, lastDrawn = -1;
    std::int64_t firstTop = 0, firstBottom = 0, lastTop = 0, lastBottom = 0;

    const auto fraction = [] (std::int64_t position)
    { return position & (one - 1); };

    const auto noteDrawn = [&] (int m, std::int64_t lineCentre)
    {
        if (firstDrawn < 0)
        {
            firstDrawn = m;
            firstTop = lineCentre - half;
            firstBottom = lineCentre + half;
        }
        lastDrawn = m;
        lastTop = lineCentre - half;
        lastBottom = lineCentre + half;
    };

    // Along a line at least a pixel wide, four steps wholly inside are
    // drawn at once.
    const auto width = 2 * half;
    const auto slots = (int) ((width + one - 1) >> 16) + 1; // pixels a step can touch
    const auto fourStepsFit = [&] (std::int64_t top)
    {
        const auto lowestTop = top + juce::jmin ((std::int64_t) 0, 3 * step);
        const auto highestTop = top + juce::jmax ((std::int64_t) 0, 3 * step);
        return lowestTop >= 0 && highestTop + width < end && (int) (highestTop >> 16) + slots <= minorSize;
    };
    const auto colours = FourPixels::all (colour);

    for (auto m = first; m <= last; ++m, centre += step)
    {
        if (width >= one && m + 3 <= last && fourStepsFit (centre - half))
        {
            drawFourSteps (origin + (size_t) m * majorStep, majorStep, minorStep, (std::int32_t) (centre - half), (std::int32_t) step, (std::int32_t) width, slots, colours);

            noteDrawn (m, centre);
            m += 3;
            centre += 3 * step;
            noteDrawn (m, centre);
            continue;
        }

        const auto top = centre - half, bottom = centre + half;
        auto* const line = origin + (size_t) m * majorStep;

        // Partly covered pixels at the two edges, fully covered between.
        if (top >= 0 && bottom < end && bottom - top >= one)
        {
            // Wholly inside and at least a pixel across: the common case.
            auto* pixel = line + (size_t) (top >> 16) * minorStep;
            auto* const bottomPixel = line + (size_t) (bottom >> 16) * minorStep;
            ink.overPart (*pixel, one - fraction (top));
            for (pixel += minorStep; pixel != bottomPixel; pixel += minorStep)
                ink.over (*pixel);
            ink.overPart (*bottomPixel, fraction (bottom));
        }
        else
        {
            if (bottom <= 0 || top >= end)
                continue;

            const auto kTop = (int) (top >> 16);
            const auto kBottom = (int) (bottom >> 16);
            if (kTop == kBottom)
                ink.overPart (line[(size_t) kTop * minorStep], bottom - top);
            else
            {
                if (kTop >= 0)
                    ink.overPart (line[(size_t) kTop * minorStep], one - fraction (top));

                const auto fullEnd = juce::jmin (kBottom, minorSize);
                auto* pixel = line + (size_t) juce::jmax (kTop + 1, 0) * minorStep;
                for (auto k = juce::jmax (kTop + 1, 0); k < fullEnd; ++k, pixel += minorStep)
                    ink.over (*pixel);

                if (kBottom < minorSize)
                    ink.overPart (line[(size_t) kBottom * minorStep], fraction (bottom));
            }
        }

        noteDrawn (m, centre);
    }

    if (firstDrawn < 0)
        return;

    // Straight, so its ends reach farthest across.
    const auto lowMinor = juce::jmax ((int) (juce::jmin (firstTop, lastTop) >> 16), 0);
    const auto highMinor = juce::jmin ((int) (juce::jmax (firstBottom, lastBottom) >> 16), minorSize - 1);
    const auto rows = lastDrawn - firstDrawn + 1;

    if (steep)
        canvas.markDirty (lowMinor, firstDrawn, highMinor - lowMinor + 1, rows);
    else
        canvas.markDirty (firstDrawn, lowMinor, rows, highMinor - lowMinor + 1);
}
}
