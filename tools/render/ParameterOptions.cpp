/*
 * Turns --set words into ID/value pairs and applies --preset and then the settings to a processor,
 * so a later setting overrides what the preset set.
 */
#include "ParameterOptions.h"

#include "ParameterLookup.h"
#include "ParameterValues.h"
#include "PresetChoice.h"
#include "UsageError.h"

namespace ParameterOptions
{
Setting parseSetting (const juce::String& text)
{
    const auto equals = text.indexOfChar ('=');

    // An index of 0 means "=VALUE" with no ID, and -1 means no '=' at all. Splitting at the first
    // '=' lets a value be empty or contain '=' itself, e.g. "a=b=c" gives "a" and "b=c".
    if (equals <= 0)
        throw UsageError (("--set needs ID=VALUE, not \"" + text + "\"").toStdString());

    return { text.substring (0, equals), text.substring (equals + 1) };
}

void apply (juce::AudioProcessor& processor, const juce::String& presetName, const std::vector<Setting>& settings)
{
    if (presetName.isNotEmpty())
        PresetChoice::apply (processor, presetName);

    for (const auto& [id, value] : settings)
        ParameterValues::set (ParameterLookup::require (processor, id), value);
}
} // namespace ParameterOptions
