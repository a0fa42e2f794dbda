#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The layout both polar containers share, from the container's height:
    the view nearly twice as wide as it is high, the correlation scale to
    its right, balance bar and title below; the container then takes the
    width that holds them. */
namespace PolarViewLayout
{
void apply (juce::Component& container, juce::Component& view, juce::Component& polarityLine, juce::Component& balance, juce::Component& title);
}
