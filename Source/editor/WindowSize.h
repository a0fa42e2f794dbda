#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The window size kept in the "windowWidth" and "windowHeight" parameters,
    in pixels. A missing parameter reads as the smallest size. */
namespace WindowSize
{
juce::Point<int> saved (juce::AudioProcessorValueTreeState& tree);

/** Tells the host, like a moved control would. */
void save (juce::AudioProcessorValueTreeState& tree, int width, int height);
}
