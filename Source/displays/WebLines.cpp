#include "WebLines.h"

#include <cmath>

namespace
{
// Sums are kept in 1/4096ths of alpha; the ink table reads them in 1/256ths.
constexpr float sumScale = 4096.0f;
constexpr int tableShift = 4;
}

WebLines::WebLines (float lineThickness)
    : thickness (lineThickness)
{
    for (size_t i = 0; i < inkOfSum.size(); ++i)
        inkOfSum[i] = (juce::uint8) juce::roundToInt (255.0 * (1.0 - std::exp (-(double) i / 256.0)));
}

void WebLines::begin (int width, int height)
{
    width = juce::jmax (width, 0);
    height = juce::jmax (height, 0);

    if (width != flat.majorSize || height != flat.minorSize)
    {
        // Rows of pixels for flat lines, columns for steep ones.
        flat = { std::vector<Sums> ((size_t) (width * height)), width, height, {} };
        steep = { std::vector<Sums> ((size_t) (width * height)), height, width, {} };
    }
    flat.touched = steep.touched = {};
}

void WebLines::add (juce::Point<float> from, juce::Point<float> to, int colour, float alpha)
{
    const auto dx = to.x - from.x;
    const auto dy = to.y - from.y;
    if (! (alpha > 0.0f) || ! std::isfinite (dx) || ! std::isfinite (dy))
        return;

    // Coverage per step of a line this thin is its thickness over the
    // cosine of its slope: the area it crosses there.
    const auto isSteep = std::abs (dy) > std::abs (dx);
    const auto gradient = isSteep ? dx / dy : dy / dx;
    const auto weight = alpha * thickness * std::sqrt (1.0f + gradient * gradient) * sumScale;

    if (isSteep)
        addSpan (steep, from.y, from.x, to.y, to.x, weight, (size_t) colour);
    else
        addSpan (flat, from.x, from.y, to.x, to.y, weight, (size_t) colour);
}

void WebLines::addSpan (Layer& layer, float major0, float minor0, float major1, float minor1, float weight, size_t colour)
{
    if (major0 > major1)
    {
        std::swap (major0, major1);
        std::swap (minor0, minor1);
    }

    // Pixels whose centres the line passes along its major axis; a line is
    // stored as the run of pixels along the major axis, one lane per minor.
    const auto first = juce::jmax (0, (int) std::ceil (major0 - 0.5f));
    const auto last = juce::jmin (layer.majorSize - 1, (int) std::floor (major1 - 0.5f));
    if (first > last || major1 - major0 > 1.0e6f)
        return;

    const auto gradient = (minor1 - minor0) / (major1 - major0);
    const auto fullWeight = (juce::uint32) juce::jmin (weight, 65535.0f);
    const auto lanes = layer.minorSize;
    const auto stride = (size_t) layer.majorSize;
    auto* sums = layer.sums.data();

    // The line's centre across each pixel, in 1/65536ths of a pixel, split
    // between the two nearest pixels; ends past the image are cut off.
    constexpr float unit = 65536.0f;
    const auto startMinor = minor0 + gradient * ((float) first + 0.5f - major0) - 0.5f;
    if (std::abs (startMinor) > 30000.0f || std::abs (gradient) > 1.0f)
        return;

    auto minor = (juce::int64) (startMinor * unit);
    const auto step = (juce::int64) (gradient * unit);
    const auto maxLower = (juce::int64) lanes - 1;

    for (auto m = first; m <= last; ++m, minor += step)
    {
        const auto lower = minor >> 16;
        if (lower < -1 || lower > maxLower)
            continue;

        const auto fraction = (juce::uint32) ((minor >> 8) & 255);
        const auto upperAmount = (fullWeight * fraction) >> 8;
        const auto lowerAmount = fullWeight - upperAmount;
        auto* at = sums + (size_t) m;

        if (lower >= 0)
        {
            auto& sum = at[(size_t) lower * stride][colour];
            sum = (juce::uint16) juce::jmin (65535u, (juce::uint32) sum + lowerAmount);
        }
        if (lower < maxLower)
        {
            auto& sum = at[(size_t) (lower + 1) * stride][colour];
            sum = (juce::uint16) juce::jmin (65535u, (juce::uint32) sum + upperAmount);
        }
    }

    const auto low = juce::jlimit (0, lanes - 1, (int) std::floor (juce::jmin (minor0, minor1)) - 1);
    const auto high = juce::jlimit (0, lanes - 1, (int) std::ceil (juce::jmax (minor0, minor1)) + 1);
    const auto area = juce::Rectangle<int>::leftTopRightBottom (first, low, last + 1, high + 1);
    layer.touched = layer.touched.isEmpty() ? area : layer.touched.getUnion (area);
}

void WebLines::ink (Sums& sums, juce::PixelARGB& pixel, juce::PixelARGB colour0, juce::PixelARGB colour1) const
{
    const juce::PixelARGB colours[] { colour0, colour1 };
    for (size_t c = 0; c < 2; ++c)
        if (sums[c] != 0)
        {
            auto inkColour = colours[c];
            inkColour.multiplyAlpha (inkOfSum[juce::jmin ((size_t) (sums[c] >> tableShift), inkOfSum.size() - 1)]);
            pixel.blend (inkColour);
            sums[c] = 0;
        }
}

void WebLines::paintInto (DotCanvas& canvas, juce::PixelARGB colour0, juce::PixelARGB colour1)
{
    // Each layer is read in its own order: along rows for flat lines,
    // down columns for steep ones.
    for (auto* layer : { &flat, &steep })
    {
        const auto& area = layer->touched;
        if (area.isEmpty())
            continue;

        const auto isSteep = layer == &steep;
        for (auto lane = area.getY(); lane < area.getBottom(); ++lane)
        {
            auto* sums = layer->sums.data() + (size_t) lane * (size_t) layer->majorSize;
            for (auto m = area.getX(); m < area.getRight(); ++m)
                if ((sums[m][0] | sums[m][1]) != 0)
                    ink (sums[m], isSteep ? canvas.row (m)[lane] : canvas.row (lane)[m], colour0, colour1);
        }

        if (isSteep)
            canvas.markDirty (area.getY(), area.getX(), area.getHeight(), area.getWidth());
        else
            canvas.markDirty (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }
}
