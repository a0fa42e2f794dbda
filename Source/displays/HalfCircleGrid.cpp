#include "HalfCircleGrid.h"

#include <array>
#include <cmath>

namespace
{
const auto faintGrey = juce::Colours::darkgrey.withAlpha ((juce::uint8) 0xA6);

juce::Path arcOutline (juce::Point<float> centre, float radius)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, true);
    juce::Path stroked;
    juce::PathStrokeType (0.5f).createStrokedPath (stroked, arc);
    return stroked;
}

juce::Path lineOutline (juce::Point<float> from, juce::Point<float> to)
{
    juce::Path line;
    line.addLineSegment ({ from, to }, 1.0f);
    return line;
}

/** An antialiased rectangle from whole-pixel fills: its fully covered
    middle in one, and each partly covered edge row, column and corner in
    the colour scaled by how much of the pixels it covers. */
void fillAlongPixels (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    const auto left = area.getX(), right = area.getRight(), top = area.getY(), bottom = area.getBottom();
    const auto x0 = (int) std::floor (left), x1 = (int) std::ceil (right);
    const auto y0 = (int) std::floor (top), y1 = (int) std::ceil (bottom);

    const auto coverage = [] (int pixel, float from, float to)
    { return juce::jmin (to, (float) pixel + 1.0f) - juce::jmax (from, (float) pixel); };

    // The first and last pixel of a side, and the whole ones between.
    struct Span
    {
        int start, length;
        float covered;
    };
    struct Spans
    {
        std::array<Span, 3> spans;
        size_t count;
        const Span* begin() const { return spans.data(); }
        const Span* end() const { return spans.data() + count; }
    };
    const auto spans = [&] (int first, int end, float from, float to)
    {
        if (end - first == 1)
            return Spans { { Span { first, 1, to - from } }, 1 };
        return Spans { { Span { first, 1, coverage (first, from, to) }, Span { first + 1, end - first - 2, 1.0f }, Span { end - 1, 1, coverage (end - 1, from, to) } }, 3 };
    };

    for (const auto& row : spans (y0, y1, top, bottom))
        for (const auto& column : spans (x0, x1, left, right))
        {
            const auto covered = row.covered * column.covered;
            if (covered <= 0.0f || row.length <= 0 || column.length <= 0)
                continue;
            g.setColour (colour.withMultipliedAlpha (covered));
            g.fillRect (column.start, row.start, column.length, row.length);
        }
}
}

void HalfCircleGrid::paint (juce::Graphics& g, PolarGeometry::Frame frame)
{
    if (frame.centre != builtFor.centre || frame.radius != builtFor.radius)
        rebuild (frame);

    // One fill per stroke, as separate strokes would be drawn, so that
    // the faint lines darken where they overlap.
    for (const auto& piece : pieces)
        if (piece.outline.isEmpty())
            fillAlongPixels (g, piece.rectangle, piece.colour);
        else
        {
            g.setColour (piece.colour);
            g.fillPath (piece.outline);
        }
}

void HalfCircleGrid::rebuild (PolarGeometry::Frame frame)
{
    builtFor = frame;
    pieces.clear();

    const auto c = frame.centre;
    const auto r = frame.radius;
    const auto d = 0.70710677f * r;

    for (const auto fraction : { 0.25f, 0.5f, 0.75f })
        pieces.push_back ({ arcOutline (c, fraction * r), {}, faintGrey });
    pieces.push_back ({ arcOutline (c, r), {}, juce::Colours::darkgrey });

    // Lines one pixel thick from the centre: to the right end of the
    // baseline, the right diagonal, the top, the left diagonal and the left
    // end; then the whole baseline.
    pieces.push_back ({ {}, { c.x, c.y - 0.5f, r, 1.0f }, juce::Colours::darkgrey });
    pieces.push_back ({ lineOutline (c, { c.x + d, c.y - d }), {}, faintGrey });
    pieces.push_back ({ {}, { c.x - 0.5f, c.y - r, 1.0f, r }, faintGrey });
    pieces.push_back ({ lineOutline (c, { c.x - d, c.y - d }), {}, faintGrey });
    pieces.push_back ({ {}, { c.x - r, c.y - 0.5f, r, 1.0f }, faintGrey });
    pieces.push_back ({ {}, { c.x - r, c.y - 0.5f, 2.0f * r, 1.0f }, faintGrey });
}
