/*
 * Builds silence, then `seconds` of signal, then the same silence again. For example, 48000 Hz
 * with 1 s of signal and 0.5 s of silence gives 24000 + 48000 + 24000 = 96000 frames.
 */
#include "TestSignal.h"

#include <cmath>

juce::AudioBuffer<float> makeTestSignal (double sampleRate, double seconds, double silenceSeconds)
{
    const auto silence = (int) (silenceSeconds * sampleRate);
    const auto end = silence + (int) (seconds * sampleRate);
    const auto frames = end + silence;
    juce::AudioBuffer<float> audio (2, frames);
    audio.clear();

    // A fixed seed makes every call produce identical samples. The right channel's noise continues
    // the sequence drawn for the left.
    juce::Random random (20261212);
    const double tones[] = { 220.0, 1375.0 };

    for (int channel = 0; channel < 2; ++channel)
        for (int i = silence; i < end; ++i)
        {
            const auto t = (double) (i - silence) / sampleRate;
            const auto tone = 0.25 * std::sin (juce::MathConstants<double>::twoPi * tones[channel] * t);
            // Peaks stay below 0.35: a tone of 0.25 plus noise within ±0.1.
            audio.setSample (channel, i, (float) (tone + 0.2 * (random.nextDouble() - 0.5)));
        }

    return audio;
}
