#pragma once

#include "SorvanePluginPluginProcessor.h"

#include <vector>

/** Helpers shared by the processor tests. */
namespace ProcessorFixture
{
/** Sets a parameter from a plain value, as the host would. */
void setPlain (SorvanePluginAudioProcessor& processor, const juce::String& id, float plainValue);
float getPlain (SorvanePluginAudioProcessor& processor, const juce::String& id);

/** Every parameter's plain value, in host order. */
std::vector<float> allValues (SorvanePluginAudioProcessor& processor);

/** Reproducible noise in -amplitude...amplitude. */
template <typename Sample>
juce::AudioBuffer<Sample> noise (int numChannels, int numSamples, float amplitude, int seed = 1)
{
    juce::AudioBuffer<Sample> buffer (numChannels, numSamples);
    juce::Random random (seed);
    for (int c = 0; c < numChannels; ++c)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (c, i, static_cast<Sample> (amplitude * (2.0f * random.nextFloat() - 1.0f)));
    return buffer;
}

/** An analysis view that records what it is given. */
struct RecordingView : AnalysisView
{
    void pushSample (float left, float right) override { samples.push_back ({ left, right }); }
    void setEnabled (bool shouldBeEnabled) override { enabledCalls.push_back (shouldBeEnabled); }
    void setSampleRate (double rate) override { sampleRates.push_back (rate); }

    std::vector<std::pair<float, float>> samples;
    std::vector<bool> enabledCalls;
    std::vector<double> sampleRates;
};
}
