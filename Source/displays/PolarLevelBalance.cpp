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
    const auto dot = BalanceBar::dotBounds (0.05f * w, 0.9f * w, value);
    if (dot == shownDot)
        return {};

    // A pixel more for the antialiased edges.
    const auto area = shownDot.getUnion (dot).getSmallestIntegerContainer().expanded (1);
    shownDot = dot;
    return area;
}

void PolarLevelBalance::timerCallback()
{
    if (const auto area = moveDot(); ! area.isEmpty())
        repaint (area);
}
