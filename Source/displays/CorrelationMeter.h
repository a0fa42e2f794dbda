#pragma once

#include <array>

/** Correlation of a stereo signal, from the sign agreement of its samples:
    each pair counts +1 when both channels share a sign, -1 when they
    oppose, 0 when either is too quiet to tell; the mean of the last 512
    counts is smoothed per pair. The views differ only in how much weight a
    new mean gets. */
class CorrelationMeter
{
public:
    explicit CorrelationMeter (float weightOfNewMean);

    /** +1, -1 or 0 for one pair; 0 for anything not a number. */
    static float sampleSign (float left, float right);

    void push (float left, float right);

    /** From -1 (opposite) to +1 (mono). */
    float value() const { return smoothed; }

    void clear();

    static constexpr int historySize = 512;

private:
    const float weight;
    std::array<float, historySize> history {};
    int index = 0;
    // Every count is -1, 0 or +1, so a running total stays exact.
    int total = 0;
    float smoothed = 0.0f;
};
