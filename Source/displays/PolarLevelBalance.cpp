#include "PolarLevelBalance.h"

#include "BalanceBar.h"

PolarLevelBalance::PolarLevelBalance()
{
    setSize (230, 35);
    startTimer (33);
}

PolarLevelBalance::~PolarLevelBalance()
{
    stopTimer();
}

void PolarLevelBalance::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    BalanceBar::paint (g, 0.05f * w, 0.9f * w, value);
}
