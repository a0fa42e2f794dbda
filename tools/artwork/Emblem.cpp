/*
 * Draws a square emblem image of the given size: a rounded dark tile with a violet glow, a
 * headphone band with two coloured ear pads, and two overlapping rings between them. All sizes and
 * positions are fractions of size, so the design scales with it. Drawing order matters: the tile
 * and its glow come first, then the band and pads, then a bright fill clipped to where the rings
 * overlap, and last the ring outlines on top. For size 256 the tile is inset by about 9 pixels on
 * each side, with corners of about 52 pixels.
 */
#include "Emblem.h"

#include "Palette.h"

juce::Image drawEmblem (int size)
{
    juce::Image picture { juce::Image::ARGB, size, size, true };
    juce::Graphics g { picture };
    const auto s = (float) size;
    // The tile leaves a margin of 3.5% of the size on every side, so the rounded edges are not cut
    // off.
    const auto tile = juce::Rectangle<float> { s, s }.reduced (s * 0.035f);
    const auto corner = tile.getWidth() * 0.22f;

    g.setGradientFill ({ juce::Colour { 0xFF22104A }, tile.getX(), tile.getY(), Palette::nearBlack, tile.getX(), tile.getBottom(), false });
    g.fillRoundedRectangle (tile, corner);
    // The glow sits a little below the tile's centre; its radius is 45% of the size.
    const auto glowCentre = tile.getCentre().translated (0.0f, s * 0.08f);
    g.setGradientFill ({ Palette::violet.withAlpha (0.55f), glowCentre, Palette::violet.withAlpha (0.0f), glowCentre.translated (s * 0.45f, 0.0f), true });
    g.fillRoundedRectangle (tile, corner);
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    // A faint outline inset by one pixel so the whole 2-pixel stroke stays inside the tile.
    g.drawRoundedRectangle (tile.reduced (1.0f), corner, 2.0f);

    const auto pi = juce::MathConstants<float>::pi;
    // The picture's centre sits below the middle of the tile so the band's arch fits above it.
    const juce::Point<float> centre { s * 0.5f, s * 0.56f };
    const auto leftColour = Palette::violet.brighter (0.9f), rightColour = Palette::magenta;

    // Headphones: a band and two ear pads.
    const auto bandRadius = s * 0.3f, bandStroke = s * 0.042f;
    juce::Path band;
    // JUCE arc angles start at twelve o'clock and turn clockwise, so -pi/2 to pi/2 runs over the
    // top: an arch from the left ear to the right.
    band.addCentredArc (centre.x, centre.y, bandRadius, bandRadius, 0.0f, -0.5f * pi, 0.5f * pi, true);
    g.setGradientFill ({ juce::Colours::white, centre.x, centre.y - bandRadius, juce::Colour { 0xFFCDB8F5 }, centre.x, centre.y, false });
    // Butt ends stop the band flush at the pads rather than rounding past them.
    g.strokePath (band, juce::PathStrokeType (bandStroke, juce::PathStrokeType::curved, juce::PathStrokeType::butt));

    const auto pad = juce::Rectangle<float> { s * 0.085f, s * 0.25f };
    // The pads sit at the two ends of the arch, lowered a little from the band's centre.
    const auto leftPad = pad.withCentre (centre.translated (-bandRadius, s * 0.04f));
    const auto rightPad = pad.withCentre (centre.translated (bandRadius, s * 0.04f));
    g.setGradientFill ({ leftColour.brighter (0.3f), leftPad.getX(), leftPad.getY(), leftColour.darker (0.4f), leftPad.getX(), leftPad.getBottom(), false });
    // A corner radius of half the pad's width makes the ends fully round.
    g.fillRoundedRectangle (leftPad, pad.getWidth() * 0.5f);
    g.setGradientFill ({ rightColour.brighter (0.3f), rightPad.getX(), rightPad.getY(), rightColour.darker (0.4f), rightPad.getX(), rightPad.getBottom(), false });
    g.fillRoundedRectangle (rightPad, pad.getWidth() * 0.5f);

    // Between the ears, the two channels: each reaches a little into the other,
    // and where they overlap is the brightest part.
    const auto ringRadius = s * 0.13f, ringSpacing = s * 0.085f, ringStroke = s * 0.042f;
    const auto ring = juce::Rectangle<float> { 2.0f * ringRadius, 2.0f * ringRadius };
    juce::Path leftRing, rightRing;
    // The ring centres are 0.17 of the size apart, less than the 0.26 diameter, so the two rings
    // overlap.
    leftRing.addEllipse (ring.withCentre (centre.translated (-ringSpacing, s * 0.04f)));
    rightRing.addEllipse (ring.withCentre (centre.translated (ringSpacing, s * 0.04f)));
    {
        // Saving the state lets the clip set below be undone when the scope ends.
        juce::Graphics::ScopedSaveState state { g };
        g.reduceClipRegion (leftRing);
        const auto top = centre.y + s * 0.04f - ringRadius;
        g.setGradientFill ({ juce::Colours::white, centre.x, top, juce::Colour { 0xFFE7B0FF }, centre.x, top + 2.0f * ringRadius, false });
        // Filling the right ring while clipped to the left ring paints only the lens where the two
        // overlap.
        g.fillPath (rightRing);
    }

    // The outlines are stroked after the fill so they lie on top of it; the right ring comes last
    // and covers the left one where they cross.
    g.setColour (leftColour);
    g.strokePath (leftRing, juce::PathStrokeType (ringStroke));
    g.setColour (rightColour);
    g.strokePath (rightRing, juce::PathStrokeType (ringStroke));
    return picture;
}
