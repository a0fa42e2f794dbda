/*
 * paint() and moveDot() pass the bar the same two positions, 0.05 and 0.9 of the width, so the dot
 * that moveDot() places matches the bar that paint() draws. The 33 ms timer repaints only the area
 * moveDot() reports.
 */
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

juce::Rectangle<int> PolarLevelBalance::moveDot()
{
    const auto w = (float) getWidth();
    return BalanceBar::moveDot (shownDot, 0.05f * w, 0.9f * w, value);
}

void PolarLevelBalance::timerCallback()
{
    if (const auto area = moveDot(); ! area.isEmpty())
        repaint (area);
}
