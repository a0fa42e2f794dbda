/*
 * Places the four parts from the container's height alone, then sets the container's width to hold
 * them.
 */
#include "PolarViewLayout.h"

namespace PolarViewLayout
{
void apply (juce::Component& container, juce::Component& view, juce::Component& polarityLine, juce::Component& balance, juce::Component& title)
{
    const auto h = container.getHeight();
    const auto viewHeight = h - 60;
    // At height 240 the view is 180 high and 342 wide; the container becomes 392 wide.
    const auto viewWidth = (int) ((float) viewHeight * 1.9f);

    view.setBounds (0, 0, viewWidth, viewHeight);
    polarityLine.setBounds (viewWidth + 10, 0, 40, viewHeight);
    balance.setBounds (0, h - 50, viewWidth, 30);
    title.setBounds (0, h - 20, viewWidth, 20);

    container.setSize (viewWidth + 50, h);
}
}
