/*
 * Builds `SliderKnob` and `CheckBox` widgets against the real plugin processor's parameter tree
 * and a `TestEditor`. The tests check that every parameter binds and is named on its widgets, that
 * knobs show the parameter's value text, that boxes start at the defaults, and that toggling a box
 * writes through to its parameter. The fixture's helpers make a fresh widget for each id with
 * fixed bounds, and all widgets in a test share one processor.
 */
#include "TestProcessor.h"
#include "lookandfeel/CheckBox.h"
#include "lookandfeel/SliderKnob.h"
#include "processor/SorvanePluginPluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
// The widgets against the processor's own parameter tree.
class RealParameterWidgets : public ::testing::Test
{
protected:
    // Each call makes a new knob for the given id with fixed bounds; the caller owns it.
    std::unique_ptr<SliderKnob> knob (const juce::String& id)
    {
        return std::make_unique<SliderKnob> (editor, processor.apvts, id, "below", "rotaryknob", "editbelow", juce::Rectangle<int> { 0, 0, 110, 20 }, juce::Rectangle<int> { 0, 20, 100, 100 });
    }

    std::unique_ptr<CheckBox> checkBox (const juce::String& id)
    {
        return std::make_unique<CheckBox> (editor, processor.apvts, id, "none", juce::Rectangle<int> { 0, 0, 110, 30 }, juce::Rectangle<int> { 0, 30, 110, 30 });
    }

    // The processor is declared before the editor, so it is constructed first and is already alive
    // when the editor is built from it.
    SorvanePluginAudioProcessor processor;
    TestEditor editor { processor };
};
}

TEST_F (RealParameterWidgets, EveryParameterBindsAndIsNamedAfterIt)
{
    const auto& parameters = processor.getParameters();
    // Pins the number of parameters, so adding or removing one fails here before the loop runs.
    ASSERT_EQ (parameters.size(), 38);

    for (auto* parameter : parameters)
    {
        // A parameter without an ID would leave nothing to bind the widgets by, so the test stops
        // there.
        const auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);
        ASSERT_NE (withId, nullptr);
        SCOPED_TRACE (withId->paramID.toStdString());

        // Every parameter, even a switch, must attach to a knob. The label, tooltip and title all
        // carry the parameter's name.
        const auto k = knob (withId->paramID);
        EXPECT_NE (k->attachment, nullptr);
        EXPECT_EQ (k->label.getText(), withId->name);
        EXPECT_EQ (k->slider.getTooltip(), withId->name);
        EXPECT_EQ (k->slider.getTitle(), withId->name);

        const auto c = checkBox (withId->paramID);
        EXPECT_EQ (c->button.getButtonText(), withId->name);
        EXPECT_EQ (c->button.getTitle(), withId->name);
    }
}

TEST_F (RealParameterWidgets, KnobsShowTheParametersOwnTextAndATrailingSpace)
{
    // The text is the parameter's own value text plus one trailing space; at its default, bypass
    // reads "in".
    const std::pair<const char*, const char*> cases[] {
        { "cutoff", "700.00 " },
        { "limiter_release", "0.175 " },
        { "bypass", "in " },
        { "block_size", "512 " },
        { "fft_size", "1024 " },
    };

    for (const auto& [id, text] : cases)
    {
        SCOPED_TRACE (id);
        const auto k = knob (id);
        EXPECT_EQ (k->slider.getTextFromValue (k->slider.getValue()), text);
    }
}

TEST_F (RealParameterWidgets, TogglesStartFromTheParameterDefaults)
{
    const std::pair<const char*, bool> cases[] {
        { "Regulate", true },
        { "bypass", false },
        { "midButton", true },
        { "sidesButton", true },
        { "stereoButton", false },
        { "polarLevelButton", true },
        { "lissajousButton", false },
    };

    // Ids are used exactly as the parameter tree names them, mixed case included.
    for (const auto& [id, on] : cases)
        EXPECT_EQ (checkBox (id)->button.getToggleState(), on) << id;
}

TEST_F (RealParameterWidgets, BypassToggleSwitchesTheParameter)
{
    const auto bypass = checkBox ("bypass");
    auto* parameter = processor.apvts.getParameter ("bypass");

    // A synchronous notification updates the parameter before the next line reads it. Toggling on
    // reads "out" and toggling off reads "in".
    bypass->button.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (parameter->getCurrentValueAsText(), "out");

    bypass->button.setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (parameter->getCurrentValueAsText(), "in");
}
