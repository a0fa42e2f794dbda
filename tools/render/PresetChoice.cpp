/*
 * Finds a factory preset by name, ignoring case, and applies its values to the processor's apvts.
 * The processor must be a SorvanePluginAudioProcessor; any other throws std::logic_error rather
 * than a UsageError.
 */
#include "PresetChoice.h"

#include "UsageError.h"
#include "processor/Presets.h"
#include "processor/SorvanePluginPluginProcessor.h"

namespace PresetChoice
{
juce::StringArray names()
{
    juce::StringArray result;

    for (const auto& preset : Presets::factoryPresets)
        result.add (preset.name);

    return result;
}

void apply (juce::AudioProcessor& processor, const juce::String& name)
{
    const auto index = names().indexOf (name, true);

    if (index < 0)
        throw UsageError (("unknown preset \"" + name + "\"; the presets are " + names().joinIntoString (", ")).toStdString());

    auto* sorvane = dynamic_cast<SorvanePluginAudioProcessor*> (&processor);

    if (sorvane == nullptr)
        throw std::logic_error ("presets apply to the Sorvane processor only");

    // names() lists the presets in factoryPresets order, so the index found there picks the same
    // preset.
    Presets::apply (Presets::factoryPresets[static_cast<size_t> (index)].values, sorvane->apvts);
}
} // namespace PresetChoice
