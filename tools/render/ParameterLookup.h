#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Finds parameters by ID, the only key that is the same in every host. */
namespace ParameterLookup
{
/** The processor's parameter with exactly this ID, or nullptr. */
juce::AudioProcessorParameterWithID* find (juce::AudioProcessor& processor, const juce::String& id);

/** Up to `count` of the processor's parameter IDs, the most similar to `id` first. */
juce::StringArray closestIds (juce::AudioProcessor& processor, const juce::String& id, int count);

/** The parameter with this ID; throws UsageError naming the closest IDs when there is none. */
juce::AudioProcessorParameterWithID& require (juce::AudioProcessor& processor, const juce::String& id);
} // namespace ParameterLookup
