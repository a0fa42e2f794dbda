#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** The analyser's time averaging and its attack and release, chosen by the
    parameters "fft_averaging", "fft_attack" and "fft_release" as table
    indices. Any thread may change them while the analysis reads them.
*/
class SpectrumSmoothing
{
public:
    struct Settings
    {
        float averagingTime, averagingWeight;
        float attackTime, attackCoefficient;
        float releaseTime, releaseCoefficient;
    };

    /** Applies a parameter's new value; values whose index lies outside the
        parameter's table, and other parameters, leave everything as it is. */
    void apply (const juce::String& parameterID, float newValue);

    Settings current() const;

    /** The per-frame coefficient of a smoothing time in seconds: the curve
        moves this share of the way to its target at each 60 Hz step. */
    static float coefficientOf (float seconds);

private:
    std::atomic<float> averagingTime { 0.05f }, averagingWeight { 0.3f };
    std::atomic<float> attackTime { 0.01f }, attackCoefficient { coefficientOf (0.01f) };
    std::atomic<float> releaseTime { 0.2f }, releaseCoefficient { coefficientOf (0.2f) };
};
