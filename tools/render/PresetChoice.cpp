#include "PresetChoice.h"

#include "UsageError.h"

namespace PresetChoice
{
juce::StringArray names()
{
    return { "Corbish", "NATURAL", "TBD-A", "TBD-B" };
}

void apply (juce::AudioProcessor&, const juce::String& name)
{
    const auto index = names().indexOf (name, true);

    if (index < 0)
        throw UsageError (("unknown preset \"" + name + "\"; the presets are " + names().joinIntoString (", ")).toStdString());

    // The preset records arrive with the processor's parameter set.
    throw std::runtime_error ("the factory presets are not part of this build yet");
}
} // namespace PresetChoice
