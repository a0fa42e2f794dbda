/*
 * Assembles the polar sample view with its correlation scale, balance bar and title, placed by the
 * shared polar layout. A gated 16 ms timer, idle while hidden, copies the view's correlation and
 * levels into the indicators.
 */
#include "PolarSampleContainer.h"

#include "BalanceBar.h"
#include "PolarViewLayout.h"
#include "ViewTitle.h"

PolarSampleContainer::PolarSampleContainer()
{
    polarityLine.setBounds (0, 0, 40, 200);
    ViewTitle::style (title, "Polar Sample");

    for (auto* child : std::initializer_list<juce::Component*> { &polarSample, &polarityLine, &balance, &title })
        addAndMakeVisible (child);

    setSize (350, 240);
    startTimer (16);
}

PolarSampleContainer::~PolarSampleContainer()
{
    stopTimer();
}

void PolarSampleContainer::resized()
{
    PolarViewLayout::apply (*this, polarSample, polarityLine, balance, title);
}

void PolarSampleContainer::timerCallback()
{
    if (isShowing() && gate.pass())
        updateIndicators();
}

void PolarSampleContainer::updateIndicators()
{
    PolarityIndicator::show (polarityLine, polarSample.getCorrelation());
    // The new balance is worked out from its previous value and both smoothed levels.
    balance.value = BalanceBar::follow (balance.value, polarSample.getLevelLeft(), polarSample.getLevelRight());
}
