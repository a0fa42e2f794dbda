#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The texts of the four choice-like parameters. The parameters read them when
    they are asked for a text, so they must outlive the parameter tree. */
struct ChoiceLists
{
    const juce::StringArray& bypass;
    const juce::StringArray& approach;
    const juce::StringArray& highFc;
    const juce::StringArray& regulate;
};

/** All 38 parameters, in the order the host lists them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (const ChoiceLists& choices);
