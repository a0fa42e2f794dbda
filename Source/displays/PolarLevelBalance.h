#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The polar level view's balance bar, drawn as the polar sample view's;
    its container writes value, and about 30 times a second the bar
    repaints where its dot was and where it goes. */
class PolarLevelBalance : public juce::Component, private juce::Timer
{
public:
    PolarLevelBalance();
    ~PolarLevelBalance() override;

    void paint (juce::Graphics&) override;

    /** From -1 (left) to +1 (right). */
    float value = 0.0f;

    /** Takes the dot to value: the area of its old and new places, or
        nothing when it stays where it is. */
    juce::Rectangle<int> moveDot();

private:
    void timerCallback() override;

    juce::Rectangle<float> shownDot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarLevelBalance)
};
