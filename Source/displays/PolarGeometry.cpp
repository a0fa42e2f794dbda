#include "PolarGeometry.h"

#include <cmath>

namespace PolarGeometry
{
namespace
{
    constexpr float pi = juce::MathConstants<float>::pi;
    constexpr float halfPi = juce::MathConstants<float>::halfPi;
}

Mapping mapSample (float x, float y)
{
    auto angle = std::atan2 (x + y, y - x);
    const auto flipped = angle > pi || angle < 0.0f;
    if (flipped)
        angle += pi;

    const auto distance = std::sqrt (x * x + y * y);
    return { angle, juce::jmin (distance, 1.0f), distance, flipped };
}

Folded fold (float left, float right)
{
    const auto mid = (left + right) / 2;
    const auto side = (left - right) / 2;
    const auto raw = std::atan2 (side, mid);

    // Negative mid is turned half a circle first, so that a pair and its
    // negation land on the same angle; then the side is mirrored so that
    // the left channel lies to the left.
    auto angle = -raw;
    if (raw > halfPi)
        angle = pi - raw;
    else if (raw < -halfPi)
        angle = -raw - pi;

    const auto degrees = (double) angle * (180.0 / juce::MathConstants<double>::pi) + 90.0;
    const auto bin = std::isfinite (degrees) ? juce::jlimit (0, numBins - 1, (int) degrees) : 0;

    return { angle, std::sqrt (mid * mid + side * side), bin, groupOf (angle) };
}

Group groupOf (float foldedAngle)
{
    if (std::abs (foldedAngle) <= pi / 4)
        return Group::centre;
    return foldedAngle < 0.0f ? Group::negative : Group::positive;
}

Frame frameFor (float width, float height)
{
    return { { 0.5f * width, 0.85f * height }, juce::jmin (0.85f * height - 10.0f, 0.45f * width) };
}
}
