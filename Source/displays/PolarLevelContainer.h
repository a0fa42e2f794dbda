#pragma once

#include "PolarLevelBalance.h"
#include "PolarLevelComponent.h"
#include "PolarityLines.h"

/** The polar level view with its correlation scale, balance bar and
    title; moves the view's estimates into the indicators about 30 times a
    second. */
class PolarLevelContainer : public juce::Component, private juce::Timer
{
public:
    PolarLevelContainer();
    ~PolarLevelContainer() override;

    void resized() override;

    /** Copies the correlation into the scale and moves the balance, which
        returns to the centre while the view is stopped. */
    void updateIndicators();

    PolarLevelComponent polarLevel;
    PolarLevelPolarityLine polarityLine;
    PolarLevelBalance balance;
    juce::Label title;

private:
    void timerCallback() override { updateIndicators(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarLevelContainer)
};
