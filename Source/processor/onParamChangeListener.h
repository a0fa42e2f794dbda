#pragma once

#include "SorvanePluginStackData.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Copies parameter values into the engine's properties. Runs on whichever
    thread changes a parameter; it only stores atomics and raises the change
    flags, and the audio thread redesigns at its next block. */
class onParamChangeListener : public juce::AudioProcessorValueTreeState::Listener
{
public:
    explicit onParamChangeListener (SorvanePluginStackData* sd)
        : stackData (sd) {}

    void parameterChanged (const juce::String& parameterID, float newValue) override;

    SorvanePluginStackData* stackData;
};
