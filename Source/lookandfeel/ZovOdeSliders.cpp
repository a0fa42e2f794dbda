/*
 * Draws linear sliders as a grey track with five black tick marks and a light pentagon pointer.
 * Rotary sliders get a faint full-range arc, with a coloured arc up to the value that ends in a
 * dark dot. The pointer shapes are closed polygons built by closedOutline from corner lists.
 * drawLinearSlider uses the stored paths horizontalPointer and verticalPointer and only translates
 * them to the thumb position, so the shapes are not rebuilt on each paint.
 */
#include "Palette.h"
#include "ZovOdeLookAndFeel.h"

#include <cmath>

namespace
{
// Joins the corners in the given order into one closed polygon. The list must hold at least one
// corner, because the first one is dereferenced without a check.
juce::Path closedOutline (std::initializer_list<juce::Point<float>> corners)
{
    juce::Path outline;
    auto corner = corners.begin();
    outline.startNewSubPath (*corner);

    while (++corner != corners.end())
        outline.lineTo (*corner);

    outline.closeSubPath();
    return outline;
}
}

// Both pointers are drawn around (0, 0) and moved to the thumb position;
// their tip points towards the tick marks.
juce::Path ZovOdeLookAndFeel::makeHorizontalPointer()
{
    // The tip sits at (0, 6), below the origin, and the body rises 7 units above it and spans 10
    // units. This points it down at the horizontal ticks, which start 7 pixels below the track.
    return closedOutline ({ { 0, 6 }, { -5, 0 }, { -5, -7 }, { 5, -7 }, { 5, 0 } });
}

juce::Path ZovOdeLookAndFeel::makeVerticalPointer()
{
    // The tip sits at (6, 0), to the right of the origin, which points it at the vertical ticks 7
    // pixels right of the track.
    return closedOutline ({ { 6, 0 }, { 0, -5 }, { -7, -5 }, { -7, 5 }, { 0, 5 } });
}

void ZovOdeLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position, float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto left = (float) x, top = (float) y, w = (float) width, h = (float) height;
    const auto horizontal = slider.isHorizontal();

    const juce::Line<float> track = horizontal ? juce::Line<float> { left, top + h / 2, left + w, top + h / 2 }
                                               : juce::Line<float> { left + w / 2, top + h, left + w / 2, top };
    // The track is 3 pixels thick unless the cross dimension is under 12 pixels. For example, an
    // 8-pixel-high horizontal slider gets a 2-pixel track.
    const auto trackThickness = juce::jmin (3.0f, 0.25f * (horizontal ? h : w));

    juce::Path trackPath;
    trackPath.startNewSubPath (track.getStart());
    trackPath.lineTo (track.getEnd());
    g.setColour (Palette::outlineGrey);
    g.strokePath (trackPath, juce::PathStrokeType (trackThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    g.setColour (juce::Colours::black);

    // Ticks mark 0, 25, 50, 75 and 100 percent of the length. Vertical ticks count up from the
    // bottom edge, so k = 0 sits at top + h and k = 1 at top.
    for (const auto k : { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f })
    {
        if (horizontal)
            g.fillRect (juce::Rectangle<float> { left + k * w, top + h / 2 + 7, 1, 8 });
        else
            g.fillRect (juce::Rectangle<float> { left + w / 2 + 7, top + h - k * h, 8, 1 });
    }

    const auto& pointer = horizontal ? horizontalPointer : verticalPointer;
    // position is already a pixel coordinate along the track, so it is used directly as x or y,
    // while the other axis stays on the track's centre line.
    const auto placement = horizontal ? juce::AffineTransform::translation (position, top + h / 2)
                                      : juce::AffineTransform::translation (left + w / 2, position);

    g.setColour (juce::Colour { 0xFFF5F5F5 });
    g.fillPath (pointer, placement);
    g.setColour (juce::Colour { 0xFFA6A6A6 });
    g.strokePath (pointer, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::square), placement);
}

void ZovOdeLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion, float startAngle, float endAngle, juce::Slider& slider)
{
    const juce::Rectangle<float> bounds { (float) x + 10, (float) y + 10, (float) juce::jmax (width - 20, 0), (float) juce::jmax (height - 20, 0) };
    // For a 120 x 100 component, the inset bounds are 100 x 80 and the radius is 80 / 2.6, about
    // 30.8 pixels.
    const auto radius = juce::jmin (bounds.getWidth(), bounds.getHeight()) / 2.6f;
    const auto centre = bounds.getCentre();
    const juce::PathStrokeType arcStroke (7.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path background;
    background.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, startAngle, endAngle, true);
    g.setColour (juce::Colour { 0x4C999999 });
    g.strokePath (background, arcStroke);

    // A disabled knob shows only the background arc, with no value arc and no dot.
    if (! slider.isEnabled())
        return;

    const auto angle = startAngle + proportion * (endAngle - startAngle);

    juce::Path valueArc;
    valueArc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, startAngle, angle, true);
    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    g.strokePath (valueArc, juce::PathStrokeType (6.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // Angles run clockwise from the top, hence the quarter turn.
    const auto dot = centre + juce::Point<float> { radius * std::cos (angle - juce::MathConstants<float>::halfPi), radius * std::sin (angle - juce::MathConstants<float>::halfPi) };
    const auto dotDiameter = 3.5f;
    g.setColour (Palette::nearBlack);
    g.fillEllipse (juce::Rectangle<float> { dotDiameter, dotDiameter }.withCentre (dot));
}
