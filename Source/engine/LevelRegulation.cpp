/*
 * Per block and per channel, compares the output's levels with those of a reference input, steers
 * a smoothed gain so the output matches the reference loudness and crest factor, applies it, then
 * limits the result against a ceiling. The smoothing states carry from block to block.
 */
#include "EngineMath.h"
#include "LevelMeasurement.h"
#include "derivedAudioPlugin.h"

#include <algorithm>
#include <cmath>

using namespace engine_math;

void derivedAudioPlugin::regulateLevels (const array& levelReference, array& output)
{
    const auto frames = output.size (0);
    const double alpha = rmsSmoother.load();
    const double beta = peakSmoother.load();
    const double rho = limiterRelease.load();

    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        const auto in = measureLevels (levelReference.column (channel), frames);
        const auto out = measureLevels (output.column (channel), frames);

        // One-pole smoothing; with alpha 0.9, a state of 0.5 and a block RMS of 0.1 this gives
        // 0.46.
        newInputRms[channel] = alpha * inputRmsState[channel] + (1.0 - alpha) * in.rms;
        newOutputRms[channel] = alpha * outputRmsState[channel] + (1.0 - alpha) * out.rms;

        // Restore the input loudness, and move half-way towards the input's crest
        // factor so that an output whose peaks grew is turned down.
        const double crestIn = in.peak / (in.rms + eps);
        const double crestOut = out.peak / (out.rms + eps);
        // Equal smoothed RMS with crestIn 4 and crestOut 8 gives 1 + 0.5 × (0.5 − 1) = 0.75, about
        // −2.5 dB.
        const double target = (newInputRms[channel] / (newOutputRms[channel] + eps)) * (1.0 + 0.5 * (crestIn / (crestOut + eps) - 1.0)) + eps;

        double targetDb = 20.0 * std::log10 (target);
        // A NaN target falls to the minimum gain rather than reaching the smoother.
        targetDb = std::isnan (targetDb) ? regulateMinDb : std::clamp (targetDb, regulateMinDb, regulateMaxDb);

        regulatorGain[channel] = beta * regulatorGain[channel] + (1.0 - beta) * std::pow (10.0, targetDb / 20.0);

        double* samples = output.column (channel);
        const double regulatedPeak = scaleAndMeasurePeak (samples, frames, regulatorGain[channel]);

        // Block-wise limiter: instant attack, geometric release.
        const double ceilingGain = std::min (limiterCeiling / (regulatedPeak + eps), 1.0);
        // The outer min lets the gain drop to the ceiling gain at once, while a rise moves only
        // the fraction 1 − rho of the way per block.
        limiterGain[channel] = std::min (rho * limiterGain[channel] + (1.0 - rho) * ceilingGain, ceilingGain);
        std::transform (samples, samples + frames, samples, [gain = limiterGain[channel]] (double x)
                        { return x * gain; });
    }

    // The smoothed levels become state only after both channels are done.
    inputRmsState = newInputRms;
    outputRmsState = newOutputRms;
}
