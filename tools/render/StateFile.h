#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Reading and writing the state blobs that the app's "Save current state..."
    and "Load a saved state..." exchange.
*/
namespace StateFile
{
/** Restores a saved state. Throws UsageError when the file cannot be read or
    is not a state of this processor, leaving the processor unchanged.
*/
void load (juce::AudioProcessor& processor, const juce::File& file);

/** The processor's current state blob. */
juce::MemoryBlock capture (juce::AudioProcessor& processor);

/** True when `fresh`, a new processor of the same kind, given `blob` ends up
    with every parameter value that `processor` has now.
*/
bool reproducesParameters (juce::AudioProcessor& processor, juce::AudioProcessor& fresh, const juce::MemoryBlock& blob);
} // namespace StateFile
