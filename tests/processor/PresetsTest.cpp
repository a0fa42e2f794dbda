/*
 * Checks Presets::apply against the processor's value tree: each preset's fields land on their
 * parameters after the range has snapped them, the host hears about them in one fixed order, and
 * applying a preset that is already loaded changes nothing. fieldOrder pairs each parameter id
 * with its PresetValues member, and it is used both to read the expected values and to build the
 * expected order of host notifications.
 */
#include "Presets.h"
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ProcessorFixture;

// Order matters: the expected sequence of host notifications is built from this table. A preset
// sets these 18 parameters and no analyser or display parameter.
const std::pair<const char*, float Presets::PresetValues::*> fieldOrder[] = {
    { "input", &Presets::PresetValues::input },
    { "cutoff", &Presets::PresetValues::lowpassFc },
    { "feedback_param_db", &Presets::PresetValues::feedback },
    { "highshelf", &Presets::PresetValues::highShelf },
    { "boost_db", &Presets::PresetValues::highBoost },
    { "bypass", &Presets::PresetValues::bypass },
    { "approach", &Presets::PresetValues::approach },
    { "enable_fc", &Presets::PresetValues::highFc },
    { "focus", &Presets::PresetValues::focus },
    { "width", &Presets::PresetValues::width },
    { "output", &Presets::PresetValues::output },
    { "wetdry", &Presets::PresetValues::wetMix },
    { "block_size", &Presets::PresetValues::blockSize },
    { "overlap", &Presets::PresetValues::overlap },
    { "peak_smoother", &Presets::PresetValues::peakSmoother },
    { "rms_smoother", &Presets::PresetValues::rmsSmoother },
    { "limiter_release", &Presets::PresetValues::limiterRelease },
    { "Regulate", &Presets::PresetValues::regulate },
};

/** Records which parameters the host hears about, in order. */
struct HostRecorder : juce::AudioProcessorListener
{
    // Keeps every index in the order the notifications arrive, duplicates included, so extra or
    // repeated notifications show up in the comparison.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { indices.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    std::vector<int> indices;
};

int hostIndex (SorvanePluginAudioProcessor& processor, const char* id)
{
    return processor.apvts.getParameter (id)->getParameterIndex();
}

TEST (Presets, NaturalSetsItsValuesAndShowsThem)
{
    SorvanePluginAudioProcessor processor;
    Presets::apply (Presets::NaturalPreset, processor.apvts);

    // Values and texts side by side, so the check also covers the preset going through each
    // parameter's text rule, such as 1 for enable_fc showing "manual".
    const std::tuple<const char*, float, const char*> expected[] = {
        { "cutoff", 650.0f, "650.00" },
        { "feedback_param_db", 9.5f, "9.50" },
        { "highshelf", 900.0f, "900.00" },
        { "boost_db", 1.5f, "1.50" },
        { "wetdry", 60.0f, "60.00" },
        { "enable_fc", 1.0f, "manual" },
        { "Regulate", 0.0f, "auto" },
    };
    for (const auto& [id, value, text] : expected)
    {
        SCOPED_TRACE (id);
        auto* parameter = processor.apvts.getParameter (id);
        EXPECT_NEAR (getPlain (processor, id), value, 1e-3f);
        EXPECT_EQ (parameter->getCurrentValueAsText(), text);
    }
}

TEST (Presets, EveryPresetSetsEveryFieldInOrder)
{
    for (const auto* preset : { &Presets::CorbishPreset, &Presets::NaturalPreset, &Presets::TBDAPreset, &Presets::TBDBPreset })
    {
        SorvanePluginAudioProcessor processor;
        // The input is moved away from its default first, so the later check proves the preset,
        // not the default, set it.
        setPlain (processor, "input", 5.0f);
        HostRecorder host;
        processor.addListener (&host);
        Presets::apply (*preset, processor.apvts);
        processor.removeListener (&host);

        std::vector<int> expectedOrder;
        for (const auto& [id, field] : fieldOrder)
        {
            SCOPED_TRACE (id);
            expectedOrder.push_back (hostIndex (processor, id));
            auto* parameter = processor.apvts.getParameter (id);
            // The stored value must be the preset value as the range snaps it; the next line also
            // requires it to lie within 1e-3 of the preset value itself.
            EXPECT_NEAR (getPlain (processor, id), parameter->convertFrom0to1 (parameter->convertTo0to1 (preset->*field)), 1e-4f);
            EXPECT_NEAR (getPlain (processor, id), preset->*field, 1e-3f);
        }
        // Exact comparison: each field is announced once, in table order, and nothing else is
        // announced.
        EXPECT_EQ (host.indices, expectedOrder);
    }
}

TEST (Presets, TheTwoTbdPresetsDifferOnlyInApproachAndHighFc)
{
    EXPECT_EQ (Presets::TBDBPreset.approach, 1.0f);
    EXPECT_EQ (Presets::TBDBPreset.highFc, 0.0f);
    for (const auto& [id, field] : fieldOrder)
    {
        SCOPED_TRACE (id);
        // Member pointers let one loop compare every field of the two presets.
        const bool differs = Presets::TBDAPreset.*field != Presets::TBDBPreset.*field;
        EXPECT_EQ (differs, field == &Presets::PresetValues::approach || field == &Presets::PresetValues::highFc);
    }
}

TEST (Presets, LoadingTwiceChangesNothingTheSecondTime)
{
    SorvanePluginAudioProcessor processor;
    Presets::apply (Presets::TBDBPreset, processor.apvts);

    struct Counter : juce::AudioProcessorValueTreeState::Listener
    {
        void parameterChanged (const juce::String&, float) override { ++changes; }
        int changes = 0;
    } counter;
    for (const auto& [id, field] : fieldOrder)
        processor.apvts.addParameterListener (id, &counter);

    Presets::apply (Presets::TBDBPreset, processor.apvts);
    EXPECT_EQ (counter.changes, 0);

    // The counter is destroyed before the processor, so it must be removed while both still exist.
    for (const auto& [id, field] : fieldOrder)
        processor.apvts.removeParameterListener (id, &counter);
}
}
