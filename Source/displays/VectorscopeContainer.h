#pragma once

#include "PolarityLines.h"
#include "StereoBalanceComponent.h"
#include "VectorscopeComponent.h"

/** The vectorscope with its correlation scale on the right, its balance
    bar and title below; moves the scope's estimates into the two
    indicators about 30 times a second. Lays itself out square from its
    height. */
class VectorscopeContainer : public juce::Component, private juce::Timer
{
public:
    VectorscopeContainer();
    ~VectorscopeContainer() override;

    void resized() override;

    /** Copies the correlation into the scale and moves the balance. */
    void updateIndicators();

    VectorscopeComponent scope;
    PolarityLine polarityLine;
    StereoBalanceComponent balance;
    juce::Label title;

private:
    void timerCallback() override { updateIndicators(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorscopeContainer)
};
