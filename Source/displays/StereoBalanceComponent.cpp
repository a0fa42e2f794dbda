/*
 * Paints value as a full-width balance bar; a 33 ms timer runs from construction to destruction.
 */
#include "StereoBalanceComponent.h"

#include "BalanceBar.h"

StereoBalanceComponent::StereoBalanceComponent()
{
    setSize (200, 30);
    startTimer (33);
}

StereoBalanceComponent::~StereoBalanceComponent()
{
    stopTimer();
}

void StereoBalanceComponent::paint (juce::Graphics& g)
{
    BalanceBar::paint (g, 0.0f, (float) getWidth(), value);
}
