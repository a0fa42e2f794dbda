#include "PolarityLines.h"

#include "lookandfeel/Palette.h"

#include <cmath>

namespace PolarityIndicator
{
namespace
{
    // The scale keeps 12 pixels free above and below for the labels.
    constexpr float top = 12.0f;

    float lengthFor (int height) { return (float) height - 24.0f; }

    // Nothing to show for no correlation or a reading that is not a number.
    bool hasDot (float value) { return value != 0.0f && ! std::isnan (value); }

    juce::Rectangle<float> dotFor (int height, float value)
    {
        // A reading past either end sits on that end.
        const auto y = ((juce::jlimit (-1.0f, 1.0f, value) + 1.0f) * -0.5f + 1.0f) * lengthFor (height) + top;
        return { 7.0f, y - 3.0f, 6.0f, 6.0f };
    }

    juce::Rectangle<int> dotArea (int height, float value)
    {
        // A pixel spare on every side for the edge's smoothing.
        return hasDot (value) ? dotFor (height, value).getSmallestIntegerContainer().expanded (1) : juce::Rectangle<int>();
    }
}

juce::Rectangle<int> changedArea (int height, float from, float to)
{
    if (from == to || (std::isnan (from) && std::isnan (to)))
        return {};

    return dotArea (height, from).getUnion (dotArea (height, to));
}

void paint (juce::Graphics& g, int height, float value)
{
    const auto length = lengthFor (height);

    g.setColour (juce::Colours::darkgrey);
    g.drawLine (10.0f, top, 10.0f, top + length, 1.0f);
    g.setFont (12.0f);

    const std::pair<float, const char*> marks[] { { top, "+1" }, { top + length / 2, "0" }, { top + length, "-1" } };

    for (const auto& [y, text] : marks)
    {
        g.drawLine (7.0f, y, 13.0f, y, 1.0f);
        g.drawText (text, juce::Rectangle<int> { 18, (int) (y - 6.0f), 20, 12 }, juce::Justification::centredLeft, true);
    }

    if (hasDot (value))
    {
        g.setColour (Palette::violet);
        g.fillEllipse (dotFor (height, value));
    }
}
}

PolarityLine::PolarityLine() = default;
PolarityLine::~PolarityLine() = default;
PolarSamplePolarityLine::PolarSamplePolarityLine() = default;
PolarSamplePolarityLine::~PolarSamplePolarityLine() = default;
PolarLevelPolarityLine::PolarLevelPolarityLine() = default;
PolarLevelPolarityLine::~PolarLevelPolarityLine() = default;
