#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <utility>
#include <vector>

/** The options sorvane-render and sorvane-snapshot share for choosing
    parameter values: --preset NAME and --set ID=VALUE. */
namespace ParameterOptions
{
using Setting = std::pair<juce::String, juce::String>;

/** Splits "ID=VALUE"; throws UsageError when there is no ID. */
Setting parseSetting (const juce::String& text);

/** The preset first (when named), then the settings in command-line order.
    Throws UsageError for an unknown preset, ID or value. */
void apply (juce::AudioProcessor& processor, const juce::String& presetName, const std::vector<Setting>& settings);
} // namespace ParameterOptions
