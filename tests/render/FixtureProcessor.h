#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

/** A small processor with one parameter of each kind the renderer must read:
    a continuous value with two-decimal text, a two-entry choice, a table whose
    texts are numbers outside its range, a table with a text that is also a
    number inside its range, and an on/off switch. It multiplies by "gain"
    and records what the host did, in order.
*/
class FixtureProcessor : public juce::AudioProcessor
{
public:
    explicit FixtureProcessor (bool offerDoublePrecision = true);

    juce::AudioProcessorValueTreeState apvts;
    std::vector<juce::String> calls;
    std::vector<int> blockSizes;

    bool supportsDoublePrecisionProcessing() const override { return doublePrecision; }
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override { calls.push_back ("release"); }
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int size) override;

    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    const juce::String getName() const override { return "Fixture"; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    template <typename Sample>
    void applyGain (juce::AudioBuffer<Sample>& buffer, const char* call);

    bool doublePrecision;
};
