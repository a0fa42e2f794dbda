/*
 * Builds a knob or slider bound to one parameter: the base class makes the name label, the
 * attachment links slider and parameter, and the editor's keyword strings choose the style and the
 * value box's position. Every knob shares one look and feel made on first use.
 */
#include "SliderKnob.h"

#include "Palette.h"
#include "WidgetKeywords.h"
#include "ZovOdeLookAndFeel.h"

namespace
{
ZovOdeLookAndFeel& sharedLookAndFeel()
{
    // Created on the first call and kept until the program ends, so each slider's pointer to it
    // stays valid.
    static ZovOdeLookAndFeel lookAndFeel;
    return lookAndFeel;
}
}

SliderKnob::SliderKnob (juce::AudioProcessorEditor& editor,
                        juce::AudioProcessorValueTreeState& tree,
                        const juce::String& parameterId,
                        const juce::String& labelPosition,
                        const juce::String& sliderStyle,
                        const juce::String& textBoxPosition,
                        juce::Rectangle<int> labelBounds,
                        juce::Rectangle<int> sliderBounds)
    : ParamWidget (editor, tree, parameterId, labelBounds, labelPosition)
{
    // A missing parameter leaves the slider unattached and its suffix a lone space.
    auto* parameter = tree.getParameter (parameterId);

    // The attachment brings the parameter's range, text conversions and
    // double-click default to the slider.
    if (parameter != nullptr)
        attachment = std::make_unique<juce::SliderParameterAttachment> (*parameter, slider, tree.undoManager);

    editor.addAndMakeVisible (slider);
    slider.setBounds (sliderBounds);
    slider.setTooltip (label.getText());
    slider.setTitle (label.getText());

    const auto style = WidgetKeywords::sliderStyle (sliderStyle);
    slider.setSliderStyle (style);
    // The value box is editable and 75 by 20 pixels.
    slider.setTextBoxStyle (WidgetKeywords::textBoxPosition (textBoxPosition), false, 75, 20);

    slider.setColour (juce::Slider::rotarySliderFillColourId, Palette::magenta);
    slider.setColour (juce::Slider::thumbColourId, Palette::violet);
    slider.setTextValueSuffix (" " + (parameter != nullptr ? parameter->label : juce::String()));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colours::white);
    // The framework's text box takes its colours from these slider IDs.
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour { 0xFF333333 });
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour { 0xFF666666 });

    // Rotary knobs sweep from 1.2π to 2.8π, 1.6π in all, leaving a gap centred at the bottom; true
    // stops dragging at the ends.
    if (style == juce::Slider::RotaryHorizontalVerticalDrag)
        slider.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);

    slider.setLookAndFeel (&sharedLookAndFeel());
}

SliderKnob::~SliderKnob() = default;
