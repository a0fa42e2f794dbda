/*
 * Builds the fixture processor's parameter layout and callbacks. Text conversion runs through
 * lambdas captured into the layout, so reading a parameter by text goes through its table, not its
 * number. prepareToPlay and both processBlock overloads append to calls, each block's size goes to
 * blockSizes, and both precisions share one templated gain step. State is saved and restored as
 * the value tree's XML.
 */
#include "FixtureProcessor.h"

namespace
{
using Parameter = juce::AudioProcessorValueTreeState::Parameter;
using Attributes = juce::AudioProcessorValueTreeStateParameterAttributes;

// The length argument is ignored; 1.5 shows as 1.50.
juce::String twoDecimals (float value, int)
{
    return juce::String (value, 2);
}

// For fft_size: value 3 shows "4096", "4096" reads back as 3, and "999" reads as 5.
std::unique_ptr<Parameter> tableParameter (const juce::String& id, const juce::StringArray& texts)
{
    // Values 1..n show texts[value - 1]; any text not in the table reads as n.
    return std::make_unique<Parameter> (
        juce::ParameterID { id, 1 }, id, juce::NormalisableRange<float> (1.0f, (float) texts.size(), 1.0f), 1.0f, Attributes().withStringFromValueFunction ([texts] (float value, int)
                                                                                                                                                            { return texts[(int) value - 1]; })
                                                                                                                      .withValueFromStringFunction ([texts] (const juce::String& text)
                                                                                                                                                    {
                // indexOf matches whole entries, so for fft_averaging "1.0" gives 8, not the 1 a
                // numeric parse would give.
                const auto index = texts.indexOf (text);
                return (float) (index < 0 ? texts.size() : index + 1); }));
}

juce::AudioProcessorValueTreeState::ParameterLayout fixtureLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // Gain spans 0..4 with default 1, so a fresh processor passes audio unchanged.
    layout.add (std::make_unique<Parameter> (juce::ParameterID { "gain", 1 }, "Gain", juce::NormalisableRange<float> (0.0f, 4.0f), 1.0f, Attributes().withStringFromValueFunction (twoDecimals)));
    layout.add (std::make_unique<Parameter> (juce::ParameterID { "cutoff", 1 }, "LowpassFc", juce::NormalisableRange<float> (20.0f, 8000.0f), 700.0f, Attributes().withStringFromValueFunction (twoDecimals)));
    const juce::StringArray approaches { "direct", "assist" };
    // A stepped 0..1 choice; adding 0.5 rounds the value to the nearer index before picking a
    // text.
    layout.add (std::make_unique<Parameter> (
        juce::ParameterID { "approach", 1 }, "Approach", juce::NormalisableRange<float> (0.0f, 1.0f, 1.0f), 0.0f, Attributes().withStringFromValueFunction ([approaches] (float value, int)
                                                                                                                                                            { return approaches[(int) (value + 0.5f)]; })
                                                                                                                      .withValueFromStringFunction ([approaches] (const juce::String& text)
                                                                                                                                                    { return (float) approaches.indexOf (text); })));
    layout.add (tableParameter ("fft_size", { "1024", "2048", "4096", "8192", "16384" }));
    layout.add (tableParameter ("fft_averaging", { "0.02", "0.1", "0.2", "0.3", "0.5", "0.7", "0.9", "1.0" }));
    // Continuous 0..1; values above 0.5 read as On, and any text but On gives 0.
    layout.add (std::make_unique<Parameter> (
        juce::ParameterID { "stereoButton", 1 }, "Stereo Button", juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f, Attributes().withStringFromValueFunction ([] (float value, int)
                                                                                                                                                               { return value > 0.5f ? juce::String ("On") : juce::String ("Off"); })
                                                                                                                         .withValueFromStringFunction ([] (const juce::String& text)
                                                                                                                                                       { return text == "On" ? 1.0f : 0.0f; })));
    return layout;
}
} // namespace

// Stereo in and out; the tree's type Fixture is the root tag setStateInformation requires.
FixtureProcessor::FixtureProcessor (bool offerDoublePrecision)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    , apvts (*this, nullptr, "Fixture", fixtureLayout())
    , doublePrecision (offerDoublePrecision)
{
}

void FixtureProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    calls.push_back ("prepare " + juce::String (sampleRate) + " " + juce::String (maximumBlockSize));
}

template <typename Sample>
void FixtureProcessor::applyGain (juce::AudioBuffer<Sample>& buffer, const char* call)
{
    // Appends only when the name changes: prepare then three float blocks records the prepare
    // entry and one "float blocks", while blockSizes gets all three sizes.
    if (calls.empty() || calls.back() != call)
        calls.push_back (call);

    blockSizes.push_back (buffer.getNumSamples());
    // Read each block, so a gain change applies from the next block on.
    buffer.applyGain ((Sample) apvts.getRawParameterValue ("gain")->load());
}

void FixtureProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    applyGain (buffer, "float blocks");
}

void FixtureProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    applyGain (buffer, "double blocks");
}

void FixtureProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    if (auto xml = apvts.copyState().createXml())
        copyXmlToBinary (*xml, destination);
}

void FixtureProcessor::setStateInformation (const void* data, int size)
{
    // A blob that does not parse, or whose root tag is not the tree's type, leaves the state as it
    // was.
    if (auto xml = getXmlFromBinary (data, size))
        if (xml->hasTagName (apvts.state.getType()))
            apvts.replaceState (juce::ValueTree::fromXml (*xml));
}
