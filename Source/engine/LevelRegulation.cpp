#include "derivedAudioPlugin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double eps = std::numeric_limits<double>::epsilon();

struct Levels
{
    double rms = 0.0;
    double peak = 0.0;
};

// The peak skips NaN samples; the sum of squares lets them through.
Levels measure (const double* samples, std::size_t count)
{
    Levels levels;
    double sumOfSquares = 0.0;
    for (std::size_t i = 0; i < count; ++i)
    {
        sumOfSquares += samples[i] * samples[i];
        levels.peak = std::max (levels.peak, std::abs (samples[i]));
    }
    levels.rms = std::sqrt (sumOfSquares / static_cast<double> (count));
    return levels;
}

double peakOf (const double* samples, std::size_t count)
{
    double peak = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        peak = std::max (peak, std::abs (samples[i]));
    return peak;
}

void scale (double* samples, std::size_t count, double gain)
{
    for (std::size_t i = 0; i < count; ++i)
        samples[i] *= gain;
}
}

void derivedAudioPlugin::regulateLevels (const array& levelReference, array& output)
{
    const auto frames = output.size (0);
    const double alpha = rmsSmoother.load();
    const double beta = peakSmoother.load();
    const double rho = limiterRelease.load();

    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        const auto in = measure (levelReference.column (channel), frames);
        const auto out = measure (output.column (channel), frames);

        newInputRms[channel] = alpha * inputRmsState[channel] + (1.0 - alpha) * in.rms;
        newOutputRms[channel] = alpha * outputRmsState[channel] + (1.0 - alpha) * out.rms;

        // Restore the input loudness, and move half-way towards the input's crest
        // factor so that an output whose peaks grew is turned down.
        const double crestIn = in.peak / (in.rms + eps);
        const double crestOut = out.peak / (out.rms + eps);
        const double target = (newInputRms[channel] / (newOutputRms[channel] + eps)) * (1.0 + 0.5 * (crestIn / (crestOut + eps) - 1.0)) + eps;

        double targetDb = 20.0 * std::log10 (target);
        targetDb = std::isnan (targetDb) ? regulateMinDb : std::clamp (targetDb, regulateMinDb, regulateMaxDb);

        regulatorGain[channel] = beta * regulatorGain[channel] + (1.0 - beta) * std::pow (10.0, targetDb / 20.0);

        double* samples = output.column (channel);
        scale (samples, frames, regulatorGain[channel]);

        // Block-wise limiter: instant attack, geometric release.
        const double ceilingGain = std::min (limiterCeiling / (peakOf (samples, frames) + eps), 1.0);
        limiterGain[channel] = std::min (rho * limiterGain[channel] + (1.0 - rho) * ceilingGain, ceilingGain);
        scale (samples, frames, limiterGain[channel]);
    }

    inputRmsState = newInputRms;
    outputRmsState = newOutputRms;
}
