/*
 * Applies a factory preset through a table that pairs each parameter ID with the PresetValues
 * field holding its plain value.
 */
#include "Presets.h"

#include <array>
#include <utility>

namespace Presets
{
namespace
{
    // Pointers to members let one loop cover all eighteen fields. The table order is the order in
    // which the parameters are set, and each ID must match a layout ID exactly as written.
    constexpr std::array<std::pair<const char*, float PresetValues::*>, 18> fields { {
        { "input", &PresetValues::input },
        { "cutoff", &PresetValues::lowpassFc },
        { "feedback_param_db", &PresetValues::feedback },
        { "highshelf", &PresetValues::highShelf },
        { "boost_db", &PresetValues::highBoost },
        { "bypass", &PresetValues::bypass },
        { "approach", &PresetValues::approach },
        { "enable_fc", &PresetValues::highFc },
        { "focus", &PresetValues::focus },
        { "width", &PresetValues::width },
        { "output", &PresetValues::output },
        { "wetdry", &PresetValues::wetMix },
        { "block_size", &PresetValues::blockSize },
        { "overlap", &PresetValues::overlap },
        { "peak_smoother", &PresetValues::peakSmoother },
        { "rms_smoother", &PresetValues::rmsSmoother },
        { "limiter_release", &PresetValues::limiterRelease },
        { "Regulate", &PresetValues::regulate },
    } };
}

void apply (const PresetValues& preset, juce::AudioProcessorValueTreeState& tree)
{
    for (const auto& [parameterID, field] : fields)
        if (auto* parameter = tree.getParameter (parameterID))
            parameter->setValueNotifyingHost (parameter->getNormalisableRange().convertTo0to1 (preset.*field));
}
}
