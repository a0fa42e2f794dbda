#include "SorvanePluginPluginProcessor.h"

#include "editor/SorvanePluginPluginEditor.h"

#include "EngineChunks.h"
#include "LevelMeasurement.h"
#include "ParameterLayout.h"
#include "StateBlob.h"

#include <array>
#include <cmath>

namespace
{
const juce::Identifier stateType { "SorvanePlugin" };

constexpr double meterFallSeconds = 0.5;
constexpr double rmsKeep = 0.88;
}

SorvanePluginAudioProcessor::SorvanePluginAudioProcessor()
    // Active from the start: a host that enables no bus itself (a validator,
    // a simple LV2 host) then still connects and feeds both stereo pairs.
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    , stackData { &engineState }
    , apvts (*this, nullptr, stateType, createParameterLayout ({ bypassChoices, approachChoices, highFcChoices, regulateChoices }))
    // A host's bypass button is "bypass" itself, so a host shows one bypass
    // control. Not in an LV2 host: the framework's LV2 wrapper sets that
    // parameter from the host's "enabled" port before every block, which
    // would undo the user's own bypass; there the host bypass comes through
    // processBlockBypassed, which does the same.
    , hostBypassParameter (wrapperType == wrapperType_LV2 ? nullptr : apvts.getParameter ("bypass"))
{
    initialiseEngine (&stackData);

    for (auto* parameter : getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            apvts.addParameterListener (withID->paramID, &paramListener);
}

SorvanePluginAudioProcessor::~SorvanePluginAudioProcessor()
{
    releaseEngine (&stackData);
}

void SorvanePluginAudioProcessor::prepareToPlay (double sampleRate, int)
{
    for (auto& meter : levelMeters)
        meter.reset (sampleRate, meterFallSeconds);

    for (auto* rms : { &smoothedLeftRMS, &smoothedRightRMS, &smoothedLeftOutputRMS, &smoothedRightOutputRMS })
        rms->store (0.0);

    prepareEngine (&stackData, sampleRate);

    if (const int latency = engineState.instance.latencySamples; latency != getLatencySamples())
        setLatencySamples (latency);

    displayFeed.noteSampleRate (sampleRate);
}

void SorvanePluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processSamples (buffer, false);
}

void SorvanePluginAudioProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    processSamples (buffer, false);
}

// The host's bypass is the engine's: the same delayed dry signal, metered and
// shown like any other, so switching it keeps the timing.
void SorvanePluginAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processSamples (buffer, true);
}

void SorvanePluginAudioProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    processSamples (buffer, true);
}

template <typename Sample>
void SorvanePluginAudioProcessor::processSamples (juce::AudioBuffer<Sample>& buffer, bool hostBypassed)
{
    const juce::ScopedNoDenormals noDenormals;
    engineState.instance.hostBypass = hostBypassed;

    const int numChannels = buffer.getNumChannels();
    const int numSamples = buffer.getNumSamples();
    auto* const* channels = buffer.getArrayOfWritePointers();

    meterBlock (buffer, inputPeakLeft, inputRmsLeft, smoothedLeftRMS, smoothedRightRMS);

    // The analysis views see stereo blocks only.
    const auto feedViews = [this, numChannels] (const double* left, const double* right, int frames, int offset)
    {
        if (numChannels >= 2)
            displayFeed.push (left, right, frames, offset);
    };
    const std::array<double*, 2> pad { channelPadBuffer.getWritePointer (0), channelPadBuffer.getWritePointer (1) };
    processInChunks (&stackData, channels, numChannels, numSamples, pad, feedViews);

    meterBlock (buffer, outputPeakLeft, outputRmsLeft, smoothedLeftOutputRMS, smoothedRightOutputRMS);

    if (numChannels == 0)
        displayFeed.noteBlockWithoutChannels();
}

template <typename Sample>
void SorvanePluginAudioProcessor::meterBlock (const juce::AudioBuffer<Sample>& buffer, MeterIndex peakLeft, MeterIndex rmsLeft, std::atomic<double>& leftRms, std::atomic<double>& rightRms)
{
    const int numSamples = buffer.getNumSamples();
    for (auto meter : { peakLeft, static_cast<MeterIndex> (peakLeft + 1), rmsLeft, static_cast<MeterIndex> (rmsLeft + 1) })
        levelMeters[meter].skip (numSamples);

    // An empty block measures nothing: its RMS would be 0 / 0.
    if (numSamples == 0)
        return;

    const int metered = std::min (buffer.getNumChannels(), 2);
    for (int c = 0; c < metered; ++c)
    {
        const auto levels = measureLevels (buffer.getReadPointer (c), static_cast<std::size_t> (numSamples));
        const auto channel = static_cast<std::size_t> (c);
        levelMeters[static_cast<std::size_t> (peakLeft) + channel].update (levels.peak);

        // A block that is not finite would hold the smoothed level there for good.
        auto& smoothed = c == 0 ? leftRms : rightRms;
        if (std::isfinite (levels.rms))
            smoothed.store (rmsKeep * smoothed.load() + (1.0 - rmsKeep) * levels.rms);
        levelMeters[static_cast<std::size_t> (rmsLeft) + channel].update (smoothed.load());
    }
}

juce::AudioProcessorEditor* SorvanePluginAudioProcessor::createEditor()
{
    return new SorvanePluginAudioProcessorEditor (*this, apvts);
}

void SorvanePluginAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // The tree with every parameter's latest value: the framework copies
    // values into it only on a timer, which a save must not depend on, and
    // only once a value changes, so a parameter that a restored state left at
    // its default would be saved without one.
    auto tree = apvts.copyState();
    for (auto* parameter : getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            if (auto child = tree.getChildWithProperty ("id", withID->paramID); child.isValid() && ! child.hasProperty ("value"))
                child.setProperty ("value", apvts.getRawParameterValue (withID->paramID)->load(), nullptr);

    StateBlob::write (tree, destData);
}

void SorvanePluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (const auto tree = StateBlob::read (data, sizeInBytes, stateType); tree.isValid())
        apvts.replaceState (tree);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SorvanePluginAudioProcessor();
}
