/*
 * Test helpers that reach parameters through the processor's apvts: setPlain goes through the
 * host's normalised path, getPlain reads the raw plain value, and allValues snapshots every
 * normalised value.
 */
#include "ProcessorFixture.h"

namespace ProcessorFixture
{
void setPlain (SorvanePluginAudioProcessor& processor, const juce::String& id, float plainValue)
{
    auto* parameter = processor.apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

float getPlain (SorvanePluginAudioProcessor& processor, const juce::String& id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}

std::vector<float> allValues (SorvanePluginAudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}
}
