#pragma once

#include "ParamWidget.h"

/** A toggle bound to one parameter; on when the parameter is at 0.5 or
    more. With the label position "none" the toggle carries the name itself
    and the label is collapsed.
*/
class CheckBox : public ParamWidget
{
public:
    CheckBox (juce::AudioProcessorEditor& editor,
              juce::AudioProcessorValueTreeState& tree,
              const juce::String& parameterId,
              const juce::String& labelPosition,
              juce::Rectangle<int> labelBounds,
              juce::Rectangle<int> buttonBounds);
    ~CheckBox() override;

    juce::ToggleButton button;
    // Declared after the button so that it lets go of the button first.
    juce::AudioProcessorValueTreeState::ButtonAttachment attachment;
};
