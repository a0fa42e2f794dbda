/*
 * Draws the balance bar and, on a 16 ms timer gated to one pass per 16 ms, moves its dot to value
 * and repaints only the area the move returns.
 */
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
        if (const auto area = moveDot(); ! area.isEmpty())
            repaint (area);
}

juce::Rectangle<int> PolarSampleBalance::moveDot()
{
    const auto w = (float) getWidth();
    // paint uses the same offset and span, so the dot drawn matches the one moved.
    return BalanceBar::moveDot (shownDot, 0.05f * w, 0.9f * w, value);
}

void PolarSampleBalance::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    BalanceBar::paint (g, 0.05f * w, 0.9f * w, value);
}
