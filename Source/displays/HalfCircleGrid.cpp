#include "HalfCircleGrid.h"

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
}

void HalfCircleGrid::paint (juce::Graphics& g, PolarGeometry::Frame frame)
{
    if (frame.centre != builtFor.centre || frame.radius != builtFor.radius)
        rebuild (frame);

    // One fill per stroke, as separate strokes would be drawn, so that
    // the faint lines darken where they overlap.
    for (const auto& piece : pieces)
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
        pieces.push_back ({ arcOutline (c, fraction * r), faintGrey });
    pieces.push_back ({ arcOutline (c, r), juce::Colours::darkgrey });

    pieces.push_back ({ lineOutline (c, { c.x + r, c.y }), juce::Colours::darkgrey });
    for (const auto end : { juce::Point<float> { c.x + d, c.y - d }, { c.x, c.y - r }, { c.x - d, c.y - d }, { c.x - r, c.y } })
        pieces.push_back ({ lineOutline (c, end), faintGrey });
    pieces.push_back ({ lineOutline ({ c.x - r, c.y }, { c.x + r, c.y }), faintGrey });
}
