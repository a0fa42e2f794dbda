#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Gui
{
/** A level in dB as a whole number, red from 0 dB up. Reads valueSource
    on every paint, and about twelve times a second (slow enough to read)
    repaints when the number or its colour would change. Message thread only.
*/
class AtomicTextMeter : public juce::Component, private juce::Timer
{
public:
    explicit AtomicTextMeter (std::function<float()> valueSource);
    ~AtomicTextMeter() override;

    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;

    std::function<float()> valueSource;
    float value = -100.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AtomicTextMeter)
};
}
