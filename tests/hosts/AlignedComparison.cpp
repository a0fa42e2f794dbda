/*
 * Aligns a candidate render to a reference and measures how far they differ. The onsets of both
 * first channels give an estimated lag, and correlationAt scores each lag within ±maxLag of it
 * over a window of up to windowFrames samples from the reference onset. The best-scoring lag is
 * then used to take the largest absolute sample difference over every frame and channel both
 * buffers share.
 */
#include "AlignedComparison.h"

#include <cmath>

namespace
{
// Correlating a window from the signal's onset keeps the search cheap; the
// noise in it makes the peak unambiguous.
constexpr int windowFrames = 8192;
constexpr float onsetThreshold = 1.0e-4f;

// A signal that never exceeds the threshold counts as starting at frame 0.
int onsetOf (const juce::AudioBuffer<float>& audio)
{
    for (int i = 0; i < audio.getNumSamples(); ++i)
        if (std::abs (audio.getSample (0, i)) > onsetThreshold)
            return i;

    return 0;
}

double correlationAt (const juce::AudioBuffer<float>& reference, const juce::AudioBuffer<float>& candidate, int start, int lag)
{
    const auto* r = reference.getReadPointer (0);
    const auto* c = candidate.getReadPointer (0);
    const auto end = std::min (start + windowFrames, reference.getNumSamples());
    double sum = 0.0;

    // Starting at max(start, -lag) keeps the candidate index from going negative, and the bound
    // keeps it inside the candidate.
    for (int i = std::max (start, -lag); i < end && i + lag < candidate.getNumSamples(); ++i)
        sum += (double) r[i] * (double) c[i + lag];

    return sum;
}
} // namespace

Alignment alignAndCompare (const juce::AudioBuffer<float>& reference, const juce::AudioBuffer<float>& candidate, int maxLag)
{
    Alignment result;
    const auto onset = onsetOf (reference);
    // A host delays by whatever its player and recorder add: search around
    // the lag the two onsets suggest.
    const auto onsetLag = onsetOf (candidate) - onset;
    double best = -1.0;

    for (int lag = onsetLag - maxLag; lag <= onsetLag + maxLag; ++lag)
        if (const auto correlation = correlationAt (reference, candidate, onset, lag); correlation > best)
        {
            best = correlation;
            result.lag = lag;
        }

    const auto channels = std::min (reference.getNumChannels(), candidate.getNumChannels());

    // Only frames present in both buffers after the shift are compared and counted.
    for (int i = std::max (0, -result.lag); i < reference.getNumSamples() && i + result.lag < candidate.getNumSamples(); ++i)
    {
        for (int channel = 0; channel < channels; ++channel)
            result.maxDifference = std::max (result.maxDifference,
                                             std::abs (reference.getSample (channel, i) - candidate.getSample (channel, i + result.lag)));

        ++result.comparedFrames;
    }

    return result;
}
