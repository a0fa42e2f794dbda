#pragma once

#include "BetterSlider.h"
#include "ParamWidget.h"

/** A rotary knob or linear slider with an editable value box, bound to one
    parameter. Every knob draws with one look and feel shared for the life
    of the program.
*/
class SliderKnob : public ParamWidget
{
public:
    SliderKnob (juce::AudioProcessorEditor& editor,
                juce::AudioProcessorValueTreeState& tree,
                const juce::String& parameterId,
                const juce::String& labelPosition,
                const juce::String& sliderStyle,
                const juce::String& textBoxPosition,
                juce::Rectangle<int> labelBounds,
                juce::Rectangle<int> sliderBounds);
    ~SliderKnob() override;

    BetterSlider slider;
    // Declared after the slider so that it lets go of the slider first.
    std::unique_ptr<juce::SliderParameterAttachment> attachment;
};
