/*
 * Hosts the scope with its correlation line, balance bar and title. It lays them out from its own
 * height and, every 33 ms, feeds the scope's correlation and channel levels into the two
 * indicators.
 */
#include "VectorscopeContainer.h"

#include "BalanceBar.h"
#include "ViewTitle.h"

VectorscopeContainer::VectorscopeContainer()
{
    polarityLine.setBounds (0, 0, 40, 200);
    ViewTitle::style (title, "Lissajous");

    for (auto* child : std::initializer_list<juce::Component*> { &scope, &polarityLine, &balance, &title })
        addAndMakeVisible (child);

    setSize (250, 240);
    startTimer (33);
}

VectorscopeContainer::~VectorscopeContainer()
{
    stopTimer();
}

void VectorscopeContainer::resized()
{
    const auto h = getHeight();
    // At 240 high the scope is 180 square and the line sits at x 190. The bar and title take the
    // bottom 50 rows, and the width becomes 230.
    const auto side = h - 60;

    scope.setBounds (0, 0, side, side);
    polarityLine.setBounds (h - 50, 0, 40, side);
    balance.setBounds (0, h - 50, side, 30);
    title.setBounds (0, h - 20, side, 20);

    setSize (h - 10, h);
}

void VectorscopeContainer::updateIndicators()
{
    PolarityIndicator::show (polarityLine, scope.getCorrelation());
    balance.value = BalanceBar::follow (balance.value, scope.getLevelLeft(), scope.getLevelRight());
}
