#pragma once

#include <juce_core/juce_core.h>

/** Writes the standalone app's settings file as its shell would keep it:
    both channels of JACK's "system" ports at the given rate and period, the input unmuted, and
    `state` as the plug-in state to restore at start-up.
*/
void writeStandaloneSettings (const juce::File& settingsFile, const juce::MemoryBlock& state, double sampleRate, int blockSize);
