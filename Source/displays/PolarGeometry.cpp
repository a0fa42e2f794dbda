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
    // The direction at atan2 (x + y, y - x), found without trigonometry,
    // thousands of times a frame. It lies below the baseline exactly where
    // that angle would be negative: x + y is -0 only when y - x is +0, and
    // atan2 (-0, +0) is -0, not below.
    const auto up = x + y, across = y - x;
    const auto flipped = up < 0.0f;
    const auto length = std::sqrt (up * up + across * across);
    auto direction = length > 0.0f ? juce::Point<float> { across / length, up / length } : juce::Point<float> { 1.0f, 0.0f };
    if (flipped)
        direction = -direction;

    const auto distance = std::sqrt (x * x + y * y);
    return { direction, juce::jmin (distance, 1.0f), distance, flipped };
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
