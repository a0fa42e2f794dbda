#include "PolarityLines.h"

#include "lookandfeel/Palette.h"

#include <cmath>

namespace PolarityIndicator
{
void paint (juce::Graphics& g, int height, float value)
{
    // The scale keeps 12 pixels free above and below for the labels.
    const auto top = 12.0f;
    const auto length = (float) height - 24.0f;

    g.setColour (juce::Colours::darkgrey);
    g.drawLine (10.0f, top, 10.0f, top + length, 1.0f);
    g.setFont (12.0f);

    const std::pair<float, const char*> marks[] { { top, "+1" }, { top + length / 2, "0" }, { top + length, "-1" } };

    for (const auto& [y, text] : marks)
    {
        g.drawLine (7.0f, y, 13.0f, y, 1.0f);
        g.drawText (text, juce::Rectangle<int> { 18, (int) (y - 6.0f), 20, 12 }, juce::Justification::centredLeft, true);
    }

    // Nothing to show for no correlation or a reading that is not a number;
    // a reading past either end sits on that end.
    if (value != 0.0f && ! std::isnan (value))
    {
        const auto y = ((juce::jlimit (-1.0f, 1.0f, value) + 1.0f) * -0.5f + 1.0f) * length + top;
        g.setColour (Palette::violet);
        g.fillEllipse (7.0f, y - 3.0f, 6.0f, 6.0f);
    }
}
}

PolarityLine::PolarityLine() = default;
PolarityLine::~PolarityLine() = default;
PolarSamplePolarityLine::PolarSamplePolarityLine() = default;
PolarSamplePolarityLine::~PolarSamplePolarityLine() = default;
PolarLevelPolarityLine::PolarLevelPolarityLine() = default;
PolarLevelPolarityLine::~PolarLevelPolarityLine() = default;
