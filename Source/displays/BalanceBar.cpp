/*
 * Keeps and draws a stereo balance value. follow moves it towards the levels' normalised
 * difference, dotBounds places the dot, and paint draws the bar and dot. moveDot tells a caller
 * which pixels to repaint when the dot moves.
 */
#include "BalanceBar.h"

#include "lookandfeel/Palette.h"

#include <cmath>

namespace BalanceBar
{
float follow (float value, float leftLevel, float rightLevel)
{
    const auto sum = leftLevel + rightLevel;
    // With left 0.2 and right 0.6, step = 0.15 * 0.4 / 0.8 = 0.075, so from 0 the value becomes
    // 0.075. The value settles where it equals (right - left) / sum.
    const auto step = sum == 0.0f ? 0.0f : 0.15f * (rightLevel - leftLevel) / sum;
    const auto next = 0.85f * value + step;
    return std::isfinite (next) ? next : 0.0f;
}

void paint (juce::Graphics& g, float start, float length, float value)
{
    const auto centre = start + length / 2;

    g.setColour (juce::Colours::darkgrey);
    g.drawLine (start, 10.0f, start + length, 10.0f);
    g.drawLine (centre, 7.0f, centre, 13.0f);

    g.setFont (12.0f);
    g.drawText ("L", juce::Rectangle<int> { (int) start, 12, 20, 12 }, juce::Justification::centredLeft);
    g.drawText ("R", juce::Rectangle<int> { (int) (start + length - 20.0f), 12, 20, 12 }, juce::Justification::centredRight);

    if (const auto dot = dotBounds (start, length, value); ! dot.isEmpty())
    {
        g.setColour (Palette::violet);
        g.fillEllipse (dot);
    }
}

juce::Rectangle<float> dotBounds (float start, float length, float value)
{
    if (value == 0.0f || ! std::isfinite (value))
        return {};
    // With start 0, length 100 and value 1, the dot spans x 97 to 103, centred on the bar's right
    // end.
    return { start + length / 2 + length * value * 0.5f - 3.0f, 7.0f, 6.0f, 6.0f };
}

juce::Rectangle<int> moveDot (juce::Rectangle<float>& shownDot, float start, float length, float value)
{
    const auto dot = dotBounds (start, length, value);
    if (dot == shownDot)
        return {};

    // A pixel more for the antialiased edges.
    const auto area = shownDot.getUnion (dot).getSmallestIntegerContainer().expanded (1);
    shownDot = dot;
    return area;
}
}
