/*
 * Turns the index values of the three smoothing parameters into times in seconds from fixed
 * tables, and those times into per-step coefficients; current() copies the stored atomics one by
 * one into a Settings.
 */
#include "SpectrumSmoothing.h"

#include <array>
#include <cmath>

namespace
{
constexpr std::array<float, 8> averagingTimes { 0.02f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f };
constexpr std::array<float, 8> attackTimes { 0.001f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.075f, 0.1f };
constexpr std::array<float, 11> releaseTimes { 0.01f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f };

// Parameter values count from 1.
template <std::size_t size>
bool lookUp (const std::array<float, size>& times, float parameterValue, float& time)
{
    // The negated test also rejects NaN; the cast then truncates, so 3.0 and 3.7 both read the
    // third entry.
    if (! (parameterValue >= 1.0f && parameterValue < (float) size + 1.0f))
        return false;

    time = times[(std::size_t) parameterValue - 1];
    return true;
}
}

float SpectrumSmoothing::coefficientOf (float seconds)
{
    // For 0.2 s the exponent is -1/12, so the curve moves 1 - exp(-1/12), about 0.080, of the way
    // at each step.
    return 1.0f - std::exp (-1.0f / (60.0f * seconds));
}

void SpectrumSmoothing::apply (const juce::String& parameterID, float newValue)
{
    float time = 0.0f;

    if (parameterID == "fft_averaging" && lookUp (averagingTimes, newValue, time))
    {
        averagingTime = time;
        averagingWeight = coefficientOf (time);
    }
    else if (parameterID == "fft_attack" && lookUp (attackTimes, newValue, time))
    {
        attackTime = time;
        attackCoefficient = coefficientOf (time);
    }
    else if (parameterID == "fft_release" && lookUp (releaseTimes, newValue, time))
    {
        releaseTime = time;
        releaseCoefficient = coefficientOf (time);
    }
}

SpectrumSmoothing::Settings SpectrumSmoothing::current() const
{
    return { averagingTime, averagingWeight, attackTime, attackCoefficient, releaseTime, releaseCoefficient };
}
