#pragma once

#include <juce_graphics/juce_graphics.h>

/** Angles of the two half-circle views. Both show the stereo position of a
    sample pair as a direction on an upper half-circle: left channel
    towards the upper left, mono straight up, right towards the upper
    right, opposite polarity on the baseline. A pair and its negation point
    the same way. */
namespace PolarGeometry
{
/** Where the polar sample view draws a pair: a direction at an angle
    counter-clockwise from the right end of the baseline, 0 to pi, as the
    angle's (cosine, sine); radius capped at 1. A pair below the baseline
    is turned half a circle and marked flipped (it has negative mid).
    unclampedRadius is the distance before capping. */
struct Mapping
{
    juce::Point<float> direction;
    float radius;
    float unclampedRadius;
    bool flipped;

    float angle() const { return std::atan2 (direction.y, direction.x); }
};
Mapping mapSample (float x, float y);

/** Which envelope of the polar level view a folded angle belongs to. */
enum class Group
{
    centre,
    negative,
    positive
};

/** Centre within 45 degrees of the top, otherwise left or right. */
Group groupOf (float foldedAngle);

/** A pair folded for the polar level view: angle from -pi/2 (left end of
    the baseline) through 0 (up) to +pi/2 (right end); magnitude of the
    (mid, side) vector; one-degree bin 0 to 179 from the left. */
struct Folded
{
    float angle;
    float magnitude;
    int bin;
    Group group;
};
Folded fold (float left, float right);

constexpr int numBins = 180;

/** The point at length from centre in direction angle, where 0 points up
    and positive angles turn to the right. */
inline juce::Point<float> pointAt (juce::Point<float> centre, float angle, float length)
{
    return { centre.x + length * std::sin (angle), centre.y - length * std::cos (angle) };
}

/** The half-circle of both polar views in a view of this size: centre low
    in the view, radius that fits it. */
struct Frame
{
    juce::Point<float> centre;
    float radius;
};
Frame frameFor (float width, float height);

/** Where the polar sample view draws a mapped sample in a frame. */
inline juce::Point<float> positionOf (Mapping mapped, Frame frame)
{
    const auto length = mapped.radius * frame.radius;
    return { frame.centre.x + mapped.direction.x * length, frame.centre.y - mapped.direction.y * length };
}
}
