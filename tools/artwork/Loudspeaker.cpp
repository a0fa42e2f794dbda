#include "Loudspeaker.h"

namespace
{
// Drivers are a little narrower than tall: the speakers are turned towards
// the listener, and the window may stretch the picture sideways up to a third.
constexpr float driverAspect = 0.9f;

juce::Rectangle<float> ellipseAround (juce::Point<float> centre, float radius)
{
    return juce::Rectangle<float> { 2.0f * radius * driverAspect, 2.0f * radius }.withCentre (centre);
}

void fillRadial (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> hotSpot, juce::Colour inner, juce::Colour outer)
{
    juce::ColourGradient gradient { inner, hotSpot, outer, { hotSpot.x + area.getWidth() * 0.6f, hotSpot.y + area.getHeight() * 0.6f }, true };
    g.setGradientFill (gradient);
    g.fillEllipse (area);
}
}

void Loudspeaker::draw (juce::Graphics& g) const
{
    drawCabinet (g);

    const auto x = front.getCentreX(), unit = front.getWidth();
    drawDriver (g, { x, front.getY() + unit * 0.42f }, unit * 0.15f);
    drawDriver (g, { x, front.getY() + unit * 1.18f }, unit * 0.36f);
    drawDriver (g, { x, front.getY() + unit * 2.12f }, unit * 0.36f);
}

void Loudspeaker::drawCabinet (juce::Graphics& g) const
{
    const auto corner = front.getWidth() * 0.05f;

    // The side panel recedes away from the light, so it sits on the dark side.
    const auto sideX = litFromRight ? front.getX() - sideDepth : front.getRight();
    const auto farEdge = litFromRight ? sideX : sideX + sideDepth;
    const auto nearEdge = litFromRight ? front.getX() : front.getRight();
    juce::Path side;
    side.startNewSubPath (nearEdge, front.getY());
    side.lineTo (farEdge, front.getY() + sideDepth * 0.35f);
    side.lineTo (farEdge, front.getBottom() - sideDepth * 0.2f);
    side.lineTo (nearEdge, front.getBottom());
    side.closeSubPath();
    g.setGradientFill ({ juce::Colour { 0xFF0A0414 }, nearEdge, 0.0f, juce::Colour { 0xFF040109 }, farEdge, 0.0f, false });
    g.fillPath (side);

    g.setGradientFill ({ juce::Colour { 0xFF12071F }, front.getX(), front.getY(), juce::Colour { 0xFF080310 }, front.getX(), front.getBottom(), false });
    g.fillRoundedRectangle (front, corner);

    // Light grazing the baffle from the middle of the room.
    const auto litEdge = litFromRight ? front.getRight() : front.getX();
    g.setGradientFill ({ rimLight.withAlpha (0.06f), litEdge, 0.0f, rimLight.withAlpha (0.0f), front.getCentreX(), 0.0f, false });
    g.fillRoundedRectangle (front, corner);

    juce::Path rim;
    rim.startNewSubPath (litEdge, front.getY() + corner);
    rim.lineTo (litEdge, front.getBottom() - corner);
    g.setGradientFill ({ rimLight.withAlpha (0.15f), 0.0f, front.getY(), rimLight.withAlpha (0.0f), 0.0f, front.getBottom(), false });
    g.strokePath (rim, juce::PathStrokeType (2.5f));

    g.setColour (juce::Colours::white.withAlpha (0.05f));
    g.drawRoundedRectangle (front, corner, 1.5f);
}

void Loudspeaker::drawDriver (juce::Graphics& g, juce::Point<float> centre, float radius) const
{
    const auto light = juce::Point<float> { litFromRight ? 0.35f : -0.35f, -0.45f } * radius;

    // Bezel and the shadow it casts into the baffle.
    fillRadial (g, ellipseAround (centre, radius * 1.16f), centre, juce::Colour { 0xFF020006 }, juce::Colour { 0x00020006 });
    fillRadial (g, ellipseAround (centre, radius * 1.06f), centre + light, juce::Colour { 0xFF1A0C2E }, juce::Colour { 0xFF090312 });

    // A faint edge all round the bezel, so the drivers read as drivers behind
    // the meters without looking like a control.
    g.setColour (rimLight.withAlpha (0.12f));
    g.drawEllipse (ellipseAround (centre, radius * 1.06f), radius * 0.02f + 1.0f);

    // Surround, then the cone, lit from the middle of the room.
    fillRadial (g, ellipseAround (centre, radius * 0.96f), centre - light, juce::Colour { 0xFF04010A }, juce::Colour { 0xFF140924 });
    fillRadial (g, ellipseAround (centre, radius * 0.82f), centre + light * 0.6f, juce::Colour { 0xFF1E0F36 }, juce::Colour { 0xFF080311 });

    // Dust cap with a soft highlight.
    fillRadial (g, ellipseAround (centre, radius * 0.28f), centre + light * 0.25f, juce::Colour { 0xFF26143F }, juce::Colour { 0xFF0E061D });
}
