#pragma once

#include "RefreshGate.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The polar sample view's balance bar, over the middle 90 % of its width;
    its container writes value, and the bar repaints where its dot moves, up
    to 60 times a second while it is showing. */
class PolarSampleBalance : public juce::Component, private juce::Timer
{
public:
    PolarSampleBalance();
    ~PolarSampleBalance() override;

    void paint (juce::Graphics&) override;

    /** From -1 (left) to +1 (right). */
    float value = 0.0f;

    /** Moves the dot to value; returns the area to repaint. */
    juce::Rectangle<int> moveDot();

private:
    void timerCallback() override;

    RefreshGate gate;
    juce::Rectangle<float> shownDot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarSampleBalance)
};
