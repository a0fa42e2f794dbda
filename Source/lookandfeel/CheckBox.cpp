/*
 * Builds a labelled toggle for one parameter: the base class places the name label, the toggle
 * goes straight onto the editor, and the attachment keeps toggle and parameter in step both ways.
 */
#include "CheckBox.h"

CheckBox::CheckBox (juce::AudioProcessorEditor& editor,
                    juce::AudioProcessorValueTreeState& tree,
                    const juce::String& parameterId,
                    const juce::String& labelPosition,
                    juce::Rectangle<int> labelBounds,
                    juce::Rectangle<int> buttonBounds)
    : ParamWidget (editor, tree, parameterId, labelBounds, labelPosition)
    , button (labelPosition == "none" ? label.getText() : juce::String())
    , attachment (tree, parameterId, button)
{
    editor.addAndMakeVisible (button);
    button.setBounds (buttonBounds);
    button.setTooltip (label.getText());
    button.setTitle (label.getText());

    // Shows the parameter's current state without notifying listeners; with no such parameter in
    // the tree the toggle keeps its default.
    if (const auto* value = tree.getRawParameterValue (parameterId))
        button.setToggleState (value->load() >= 0.5f, juce::dontSendNotification);

    button.setColour (juce::ToggleButton::textColourId, juce::Colours::black);
    button.setColour (juce::ToggleButton::tickColourId, juce::Colours::white);
    button.setColour (juce::ToggleButton::tickDisabledColourId, juce::Colours::grey);

    // With no outer label the toggle carries the text, so it widens to fit and the label shrinks
    // to nothing.
    if (labelPosition == "none")
    {
        button.changeWidthToFitText();
        label.setBounds (0, 0, 0, 0);
    }
}

CheckBox::~CheckBox() = default;
