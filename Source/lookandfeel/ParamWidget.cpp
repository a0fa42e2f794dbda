/*
 * Sets up the name label shared by every parameter widget, adding it to the editor and filling it
 * with the parameter's display name.
 */
#include "ParamWidget.h"

#include "WidgetKeywords.h"

namespace
{
// Gives the parameter's name, or empty text after a debug assertion when the tree has no parameter
// with this ID.
juce::String nameOf (juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId)
{
    if (auto* parameter = tree.getParameter (parameterId))
        return parameter->name;

    jassertfalse; // the editor asked for a parameter the processor does not have
    return {};
}
}

ParamWidget::ParamWidget (juce::AudioProcessorEditor& editor,
                          juce::AudioProcessorValueTreeState& tree,
                          const juce::String& parameterId,
                          juce::Rectangle<int> labelBounds,
                          const juce::String& labelPosition)
{
    editor.addAndMakeVisible (label);
    label.setBounds (labelBounds);

    // Unknown positions leave the label's own justification.
    if (const auto justification = WidgetKeywords::labelJustification (labelPosition))
        label.setJustificationType (*justification);

    label.setText (nameOf (tree, parameterId), juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
}

ParamWidget::~ParamWidget() = default;
