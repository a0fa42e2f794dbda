#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The common part of a control bound to one parameter: a name label that,
    like the control, is added straight to the editor as a child. A widget is
    not a component itself; the editor reaches label and control directly.
*/
class ParamWidget
{
public:
    ParamWidget (juce::AudioProcessorEditor& editor,
                 juce::AudioProcessorValueTreeState& tree,
                 const juce::String& parameterId,
                 juce::Rectangle<int> labelBounds,
                 const juce::String& labelPosition);
    virtual ~ParamWidget();

    juce::Label label { {}, {} };

private:
    JUCE_DECLARE_NON_COPYABLE (ParamWidget)
};
