#include "TestSignal.h"

#include <cmath>

juce::AudioBuffer<float> makeTestSignal (double sampleRate, double seconds, double leadingSilenceSeconds)
{
    const auto silence = (int) (leadingSilenceSeconds * sampleRate);
    const auto frames = silence + (int) (seconds * sampleRate);
    juce::AudioBuffer<float> audio (2, frames);
    audio.clear();

    juce::Random random (20261212);
    const double tones[] = { 220.0, 1375.0 };

    for (int channel = 0; channel < 2; ++channel)
        for (int i = silence; i < frames; ++i)
        {
            const auto t = (double) (i - silence) / sampleRate;
            const auto tone = 0.25 * std::sin (juce::MathConstants<double>::twoPi * tones[channel] * t);
            audio.setSample (channel, i, (float) (tone + 0.2 * (random.nextDouble() - 0.5)));
        }

    return audio;
}
