#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The left/right balance shown under each sound-field view: a value from
    -1 (left) to +1 (right) that follows the channel levels, drawn as a dot
    on a horizontal bar marked "L" and "R". */
namespace BalanceBar
{
/** One update: the value moves 15 % of the way towards the levels'
    balance, or decays towards 0 while both are silent. */
float follow (float value, float leftLevel, float rightLevel);

/** The bar from x = start over length, the line at y 10; no dot for a
    value of exactly 0 or one that is not a number. */
void paint (juce::Graphics&, float start, float length, float value);

/** Where paint() puts the dot, or nothing when it draws none. */
juce::Rectangle<float> dotBounds (float start, float length, float value);

/** The area a bar repaints for its dot to go from shownDot to where value
    puts it, which then becomes shownDot; nothing when it stays. */
juce::Rectangle<int> moveDot (juce::Rectangle<float>& shownDot, float start, float length, float value);
}
