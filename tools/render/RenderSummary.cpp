/*
 * Builds the closing report of a render from its frame count, sample rate, elapsed time and peak
 * gain.
 */
#include "RenderSummary.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
constexpr double silenceDb = -100.0;
} // namespace

juce::String summaryLine (juce::int64 frames, double sampleRate, double elapsedSeconds, double peak)
{
    const auto audioSeconds = (double) frames / sampleRate;
    // Zero elapsed time gives "-" instead of dividing by zero; 2.0 s of audio in 0.12 s reads
    // "16.7x".
    const auto factor = elapsedSeconds > 0.0 ? juce::String (audioSeconds / elapsedSeconds, 1) + "x" : juce::String ("-");
    // Tiny nonzero peaks clamp to -100.00 dBFS.
    const auto peakText = peak > 0.0 ? juce::String (juce::Decibels::gainToDecibels (peak, silenceDb), 2) + " dBFS"
                                     : juce::String ("silent");

    return juce::String (frames) + " frames, " + juce::String (audioSeconds, 3) + " s of audio in "
           + juce::String (elapsedSeconds, 3) + " s (" + factor + " realtime), output peak " + peakText;
}
