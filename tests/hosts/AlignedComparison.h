#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** How a host's output lines up with the reference render. */
struct Alignment
{
    int lag = 0; ///< frames the host's output is late (negative: early)
    int comparedFrames = 0; ///< frames both files cover once aligned
    float maxDifference = 0; ///< largest absolute sample difference over them
};

/** Finds the lag where the two signals agree best, by cross-correlation of
    their first channels within ±maxLag of the lag their onsets suggest, and
    measures the remaining difference over the frames they share.
*/
Alignment alignAndCompare (const juce::AudioBuffer<float>& reference, const juce::AudioBuffer<float>& candidate, int maxLag);
