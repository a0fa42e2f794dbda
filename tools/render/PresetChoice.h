#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The factory presets, chosen by the names their buttons show. */
namespace PresetChoice
{
/** The four names, in the settings page's order. */
juce::StringArray names();

/** Applies the named preset (case does not matter); throws UsageError
    listing the four names when there is no such preset.
*/
void apply (juce::AudioProcessor& processor, const juce::String& name);
} // namespace PresetChoice
