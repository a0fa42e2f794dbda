/*
 * Tracks stereo correlation. push turns each sample pair into a sign, keeps it in a 512-entry ring
 * with a running total, and smooths the ring's mean. clear resets all of this.
 */
#include "CorrelationMeter.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float quiet = 0.0001f;
}

CorrelationMeter::CorrelationMeter (float weightOfNewMean)
    : weight (weightOfNewMean)
{
}

float CorrelationMeter::sampleSign (float left, float right)
{
    if (! (std::abs (left) > quiet || std::abs (right) > quiet))
        return 0.0f;

    const auto product = std::abs (left) * std::abs (right);
    // Both channels must carry signal: 0.5 against 0.0001 passes the first test, but its product
    // does not.
    if (! (product > quiet))
        return 0.0f;

    const auto sign = left * right / product;
    return std::isnan (sign) ? 0.0f : std::clamp (sign, -1.0f, 1.0f);
}

void CorrelationMeter::push (float left, float right)
{
    const auto sign = sampleSign (left, right);
    total += (int) sign - (int) history[(size_t) index];
    history[(size_t) index] = sign;
    index = (index + 1) % historySize;

    const auto mean = (float) total / (float) historySize;
    smoothed = (1.0f - weight) * smoothed + weight * mean;
}

void CorrelationMeter::clear()
{
    history.fill (0.0f);
    index = 0;
    total = 0;
    smoothed = 0.0f;
}
