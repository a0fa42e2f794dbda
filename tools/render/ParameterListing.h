#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The --list-params table: one line per parameter, in the host's order, with
    its ID, name, plain range, default value and text, and the texts it offers.
*/
juce::String listParameters (juce::AudioProcessor& processor);
