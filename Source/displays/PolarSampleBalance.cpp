#include "PolarSampleBalance.h"

#include "BalanceBar.h"

PolarSampleBalance::PolarSampleBalance()
{
    setSize (200, 30);
    startTimer (16);
}

PolarSampleBalance::~PolarSampleBalance()
{
    stopTimer();
}

void PolarSampleBalance::timerCallback()
{
    if (isShowing() && gate.pass())
        repaint();
}

void PolarSampleBalance::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    BalanceBar::paint (g, 0.05f * w, 0.9f * w, value);
}
