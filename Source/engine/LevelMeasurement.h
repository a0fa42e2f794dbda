#pragma once

#include <cstddef>

struct Levels
{
    double rms = 0.0;
    double peak = 0.0;
};

/** RMS and peak of a run of samples, in double precision. The peak skips NaN
    samples; the sum of squares lets them through. */
Levels measureLevels (const double* samples, std::size_t count);
Levels measureLevels (const float* samples, std::size_t count);

/** Multiplies the run by gain and returns the new peak, NaN samples skipped. */
double scaleAndMeasurePeak (double* samples, std::size_t count, double gain);
