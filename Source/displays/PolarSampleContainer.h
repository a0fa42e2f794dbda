#pragma once

#include "PolarSampleBalance.h"
#include "PolarSampleComponent.h"
#include "PolarityLines.h"
#include "RefreshGate.h"

/** The polar sample view with its correlation scale, balance bar and
    title; moves the view's estimates into the indicators up to 60 times a
    second while showing. */
class PolarSampleContainer : public juce::Component, private juce::Timer
{
public:
    PolarSampleContainer();
    ~PolarSampleContainer() override;

    void resized() override;

    /** Copies the correlation into the scale and moves the balance. */
    void updateIndicators();

    PolarSampleComponent polarSample;
    PolarSamplePolarityLine polarityLine;
    PolarSampleBalance balance;
    juce::Label title;

private:
    void timerCallback() override;

    RefreshGate gate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarSampleContainer)
};
