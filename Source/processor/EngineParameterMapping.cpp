/*
 * Routes parameter values into the engine by ID. A fixed table pairs each ID with a pointer to one
 * atomic member of derivedAudioPlugin, either a number or a switch or neither, and with whether
 * the change needs a redesign. applyEngineParameter looks up the ID by a linear scan, stores the
 * value and calls propertyChanged. engineParameterIDs lists the table's IDs in table order.
 */
#include "EngineParameterMapping.h"

#include "EngineBridge.h"

#include <array>

namespace
{
/** Where a parameter goes in the engine: a number, a switch, or nowhere
    ("block_size" and "overlap" only ask for a redesign). */
struct EngineMapping
{
    // Matched exactly, case included, so "Regulate" must keep its capital letter.
    std::string_view parameterID;
    std::atomic<double> derivedAudioPlugin::*number;
    std::atomic<bool> derivedAudioPlugin::*flag;
    // Passed to propertyChanged. Only "input" and "output" set it to false.
    bool needsRedesign;
};

constexpr std::array<EngineMapping, 18> engineMappings { {
    { "input", &derivedAudioPlugin::inputGainDb, nullptr, false },
    { "cutoff", &derivedAudioPlugin::lowpassCutoffHz, nullptr, true },
    { "feedback_param_db", &derivedAudioPlugin::feedbackDb, nullptr, true },
    { "highshelf", &derivedAudioPlugin::shelfFrequencyHz, nullptr, true },
    { "boost_db", &derivedAudioPlugin::shelfBoostDb, nullptr, true },
    { "bypass", nullptr, &derivedAudioPlugin::bypass, true },
    { "approach", nullptr, &derivedAudioPlugin::approach, true },
    { "enable_fc", nullptr, &derivedAudioPlugin::enableFc, true },
    { "Regulate", nullptr, &derivedAudioPlugin::regulate, true },
    { "focus", &derivedAudioPlugin::focusDb, nullptr, true },
    { "width", &derivedAudioPlugin::widthDb, nullptr, true },
    { "output", &derivedAudioPlugin::outputGainDb, nullptr, false },
    { "wetdry", &derivedAudioPlugin::wetDryPercent, nullptr, true },
    { "block_size", nullptr, nullptr, true },
    { "overlap", nullptr, nullptr, true },
    { "peak_smoother", &derivedAudioPlugin::peakSmoother, nullptr, true },
    { "rms_smoother", &derivedAudioPlugin::rmsSmoother, nullptr, true },
    { "limiter_release", &derivedAudioPlugin::limiterRelease, nullptr, true },
} };
} // namespace

bool applyEngineParameter (SorvanePluginStackData* sd, std::string_view parameterID, float value)
{
    auto* engine = getPluginInstance (sd);

    for (const auto& mapping : engineMappings)
    {
        if (parameterID != mapping.parameterID)
            continue;

        // A switch stores true for any non-zero value, so a choice index of 2 also turns it on.
        if (mapping.number != nullptr)
            (engine->*mapping.number).store (static_cast<double> (value));
        else if (mapping.flag != nullptr)
            (engine->*mapping.flag).store (value != 0.0f);

        // Announced only after the value is stored, so the audio thread never
        // redesigns from the old one and then forgets the change.
        engine->propertyChanged (mapping.needsRedesign);
        return true;
    }

    // IDs that are missing from the table end here, such as "fft_size" or the view buttons from
    // the parameter layout.
    return false;
}

std::vector<std::string_view> engineParameterIDs()
{
    std::vector<std::string_view> ids;
    for (const auto& mapping : engineMappings)
        ids.push_back (mapping.parameterID);
    return ids;
}
