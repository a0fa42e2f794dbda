#include "PresetChoice.h"

#include "UsageError.h"
#include "processor/Presets.h"
#include "processor/SorvanePluginPluginProcessor.h"

namespace
{
// In the settings page's order, named as its buttons are.
const Presets::PresetValues* const presetsInOrder[] = { &Presets::CorbishPreset,
                                                        &Presets::NaturalPreset,
                                                        &Presets::TBDAPreset,
                                                        &Presets::TBDBPreset };
} // namespace

namespace PresetChoice
{
juce::StringArray names()
{
    return { "Corbish", "NATURAL", "TBD-A", "TBD-B" };
}

void apply (juce::AudioProcessor& processor, const juce::String& name)
{
    const auto index = names().indexOf (name, true);

    if (index < 0)
        throw UsageError (("unknown preset \"" + name + "\"; the presets are " + names().joinIntoString (", ")).toStdString());

    auto* sorvane = dynamic_cast<SorvanePluginAudioProcessor*> (&processor);

    if (sorvane == nullptr)
        throw std::logic_error ("presets apply to the Sorvane processor only");

    Presets::apply (*presetsInOrder[index], sorvane->apvts);
}
} // namespace PresetChoice
