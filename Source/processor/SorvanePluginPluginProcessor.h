#pragma once

#include "DisplayFeed.h"
#include "EngineBridge.h"
#include "LevelReadout.h"
#include "SorvanePluginStackData.h"
#include "onParamChangeListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

/** Indices of the processor's eight level readouts. */
enum MeterIndex
{
    inputPeakLeft,
    inputPeakRight,
    outputPeakLeft,
    outputPeakRight,
    inputRmsLeft,
    inputRmsRight,
    outputRmsLeft,
    outputRmsRight,
    numMeters
};

/** The cross-feed plug-in: pads and chunks the host's blocks for the engine,
    meters the audio before and after it, and feeds the editor's views. */
class SorvanePluginAudioProcessor : public juce::AudioProcessor
{
public:
    SorvanePluginAudioProcessor();
    ~SorvanePluginAudioProcessor() override;

    const juce::String getName() const override { return "Sorvane"; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    juce::AudioProcessorParameter* getBypassParameter() const override { return hostBypassParameter; }
    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** This instance's linear RMS levels, smoothed from block to block.
        Written by the audio thread, read by the editor. */
    std::atomic<double> smoothedLeftRMS { 0.0 };
    std::atomic<double> smoothedRightRMS { 0.0 };
    std::atomic<double> smoothedLeftOutputRMS { 0.0 };
    std::atomic<double> smoothedRightOutputRMS { 0.0 };

private:
    const juce::StringArray bypassChoices { "in", "out" };
    const juce::StringArray approachChoices { "direct", "assist" };
    const juce::StringArray highFcChoices { "auto", "manual" };
    const juce::StringArray regulateChoices { "auto", "manual" };

    SorvanePluginStackData stackData;
    SorvanePluginPersistentData engineState;
    onParamChangeListener paramListener { &stackData };

    /** Two engine channels for one chunk: a block of fewer than two channels
        is completed here, and a float block is widened here. */
    juce::AudioBuffer<double> channelPadBuffer { 2, maxEngineChunk };

public:
    /** Where the editor registers its analysis views (message thread). */
    DisplayFeed displayFeed;

    /** Level readouts in dB, indexed by MeterIndex; readable from any thread. */
    std::array<LevelReadout, numMeters> levelMeters;

    juce::AudioProcessorValueTreeState apvts;

private:
    /** What a host's own bypass control drives; see the constructor. */
    juce::AudioProcessorParameter* const hostBypassParameter;

    template <typename Sample>
    void processSamples (juce::AudioBuffer<Sample>& buffer, bool hostBypassed);

    template <typename Sample>
    void meterBlock (const juce::AudioBuffer<Sample>& buffer, MeterIndex peakLeft, MeterIndex rmsLeft, std::atomic<double>& leftRms, std::atomic<double>& rightRms);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvanePluginAudioProcessor)
};
