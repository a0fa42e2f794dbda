#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The polar level view's balance bar, drawn as the polar sample view's;
    its container writes value, and the bar repaints itself about 30 times
    a second. */
class PolarLevelBalance : public juce::Component, private juce::Timer
{
public:
    PolarLevelBalance();
    ~PolarLevelBalance() override;

    void paint (juce::Graphics&) override;

    /** From -1 (left) to +1 (right). */
    float value = 0.0f;

private:
    void timerCallback() override { repaint(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarLevelBalance)
};
