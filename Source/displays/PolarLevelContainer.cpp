/*
 * Holds the polar level view with its polarity line, balance bar and title, and places them
 * through the shared polar layout. updateIndicators() passes the view's correlation to the
 * polarity line and its smoothed channel levels, as linear gains, to the balance bar.
 */
#include "PolarLevelContainer.h"

#include "BalanceBar.h"
#include "PolarViewLayout.h"
#include "ViewTitle.h"

#include <cmath>

namespace
{
// -100 dB or below gives exactly 0; for example -6 dB gives about 0.5.
float linear (float decibels) { return decibels > -100.0f ? std::pow (10.0f, decibels / 20.0f) : 0.0f; }
}

PolarLevelContainer::PolarLevelContainer()
{
    polarityLine.setBounds (0, 0, 40, 200);
    ViewTitle::style (title, "Polar Level");

    for (auto* child : std::initializer_list<juce::Component*> { &polarLevel, &polarityLine, &balance, &title })
        addAndMakeVisible (child);

    setSize (250, 240);
    startTimer (33);
}

PolarLevelContainer::~PolarLevelContainer()
{
    stopTimer();
}

void PolarLevelContainer::resized()
{
    PolarViewLayout::apply (*this, polarLevel, polarityLine, balance, title);
}

void PolarLevelContainer::updateIndicators()
{
    PolarityIndicator::show (polarityLine, polarLevel.getCorrelation());

    const auto running = polarLevel.isRunning();
    // A stopped view gives 0 for both channels rather than its last smoothed levels.
    const auto left = running ? linear (polarLevel.getSmoothedDbLeft()) : 0.0f;
    const auto right = running ? linear (polarLevel.getSmoothedDbRight()) : 0.0f;
    balance.value = BalanceBar::follow (balance.value, left, right);
}
