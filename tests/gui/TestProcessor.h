/*
 * A bare AudioProcessor for editor tests: it owns an AudioProcessorValueTreeState with four float
 * parameters built the way the plug-in's are, and apart from getName and the fixed program count
 * its overrides do nothing or report no buses, MIDI or editor. setRaw and raw move between plain
 * values and the host's normalised values, so tests can set and read parameters in their own
 * units. TestEditor is an empty editor of fixed size that can be attached to it.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A processor with a few parameters made the way the real ones are: float
    parameters with a name, a range, a default and a value-to-text rule.
    Only "cutoff" carries a unit, so that the knob's suffix shows.
*/
class TestProcessor : public juce::AudioProcessor
{
public:
    /* The value tree state is built after the base class and is given *this, so the layout's
       parameters are added to this processor; no undo manager is passed. */
    TestProcessor()
        : juce::AudioProcessor (BusesProperties())
        , apvts (*this, nullptr, "SorvanePlugin", createLayout())
    {
    }

    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
    {
        using Parameter = juce::AudioProcessorValueTreeState::Parameter;
        using Attributes = juce::AudioProcessorValueTreeStateParameterAttributes;

        /* twoDecimals shows 700 as "700.00", and onOff shows any value above 0.5 as "On". */
        const auto twoDecimals = Attributes().withStringFromValueFunction ([] (float v, int)
                                                                           { return juce::String (v, 2); });
        const auto onOff = Attributes().withStringFromValueFunction ([] (float v, int)
                                                                     { return v > 0.5f ? "On" : "Off"; });

        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        /* Each range is linear and continuous (interval 0, skew 1), and every parameter ID has
           version 0. */
        layout.add (std::make_unique<Parameter> (juce::ParameterID { "input", 0 }, "Input", juce::NormalisableRange<float> (-20.0f, 20.0f, 0.0f, 1.0f), 0.0f, twoDecimals));
        /* Only cutoff gets a label, "Hz"; its default is 700. */
        layout.add (std::make_unique<Parameter> (juce::ParameterID { "cutoff", 0 }, "LowpassFc", juce::NormalisableRange<float> (20.0f, 8000.0f, 0.0f, 1.0f), 700.0f, twoDecimals.withLabel ("Hz")));
        layout.add (std::make_unique<Parameter> (juce::ParameterID { "midButton", 0 }, "Mid Button", juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f), 1.0f, onOff));
        layout.add (std::make_unique<Parameter> (juce::ParameterID { "leftButton", 0 }, "Left Button", juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f), 0.0f, onOff));
        return layout;
    }

    /* The id must name one of the four parameters. The plain value is normalised through the
       range, so cutoff 4010 becomes (4010 - 20) / 7980 = 0.5, and the host and listeners are
       notified. */
    void setRaw (const juce::String& id, float value)
    {
        auto* parameter = apvts.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /* This reads the atomic plain value, for example 700 for cutoff, not the normalised one. */
    float raw (const juce::String& id) const { return apvts.getRawParameterValue (id)->load(); }

    const juce::String getName() const override { return "Test"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    juce::AudioProcessorValueTreeState apvts;
};

class TestEditor : public juce::AudioProcessorEditor
{
public:
    explicit TestEditor (juce::AudioProcessor& owner)
        : juce::AudioProcessorEditor (owner)
    {
        /* The editor has a fixed size of 760 x 650 and no child components. */
        setSize (760, 650);
    }
};
