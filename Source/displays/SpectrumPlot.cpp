#include "SpectrumPlot.h"

#include <array>
#include <cmath>

namespace
{
constexpr float plotLeft = 50.0f, plotTop = 35.0f;
constexpr int marginX = 60, marginY = 65; // left + right, top + bottom

constexpr std::array<int, 9> gridFrequencies { 20, 50, 100, 200, 500, 1000, 5000, 10000, 20000 };

struct PlotArea
{
    PlotArea (int width, int height, float bottomDb)
        : plotWidth ((float) (width - marginX))
        , plotHeight ((float) (height - marginY))
        , floorDb (bottomDb)
    {
    }

    float xOfFrequency (float hz) const { return std::log10 (hz / 20.0f) / 3.0f * plotWidth + plotLeft; }
    float xOfPoint (std::size_t point, std::size_t numPoints) const { return (float) point / (float) numPoints * plotWidth + plotLeft; }
    float yOfLevel (float decibels) const { return (decibels - floorDb) * -plotHeight / -floorDb + plotHeight + plotTop; }
    float bottom() const { return plotTop + plotHeight; }

    const float plotWidth, plotHeight, floorDb;
};

juce::String frequencyLabel (int hz)
{
    return hz < 1000 ? juce::String (hz) : juce::String (hz / 1000) + "k";
}
}

void SpectrumPlot::paintGrid (juce::Graphics& g, int width, int height, float floorDb) const
{
    const PlotArea area (width, height, floorDb);
    const auto labelColour = juce::Colours::white.withAlpha ((juce::uint8) 0xCC);

    g.fillAll (juce::Colour (0xFF060010).withAlpha ((juce::uint8) 0x1A));

    for (std::size_t i = 0; i < gridFrequencies.size(); ++i)
    {
        const auto hz = gridFrequencies[i];
        const auto x = area.xOfFrequency ((float) hz);

        if (height > marginY)
        {
            g.setColour (juce::Colours::darkgrey.withAlpha ((juce::uint8) (i == 0 ? 0x4C : 0x80)));
            g.fillRect ((int) x, (int) plotTop, 1, height - marginY);
        }

        g.setColour (labelColour);
        g.drawText (frequencyLabel (hz), juce::Rectangle<float> { x - 15.0f, (float) height - 25.0f, 30.0f, 20.0f }, juce::Justification::centred);
    }

    if (floorDb > 0.0f)
        return;

    for (auto level = 0; (float) level >= floorDb; level -= 20)
    {
        const auto y = (int) area.yOfLevel ((float) level);

        if (width > marginX)
        {
            g.setColour (juce::Colours::darkgrey.withAlpha ((juce::uint8) 0x80));
            g.fillRect ((int) plotLeft, y, width - marginX, 1);
        }

        g.setColour (labelColour);
        g.drawText (juce::String (level), juce::Rectangle<int> { 5, y - 10, 40, 20 }, juce::Justification::centredRight);
    }
}

void SpectrumPlot::paintCurve (juce::Graphics& g, int width, int height, float floorDb, const std::vector<float>& levels, juce::Colour colour)
{
    if (width <= marginX || height <= marginY || levels.size() < 2)
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion ((int) plotLeft, (int) plotTop, width - marginX, height - marginY);

    traceCurve (width, height, floorDb, levels);
    g.setColour (colour.withAlpha ((juce::uint8) 0xE6));
    g.strokePath (curve, juce::PathStrokeType (0.35f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    const PlotArea area (width, height, floorDb);
    curve.lineTo ((float) (width - 10), area.bottom());
    curve.lineTo (plotLeft, area.bottom());
    curve.closeSubPath();
    g.setColour (colour.withAlpha ((juce::uint8) 0x4C));
    g.fillPath (curve);
}

void SpectrumPlot::traceCurve (int width, int height, float floorDb, const std::vector<float>& levels)
{
    const PlotArea area (width, height, floorDb);
    const auto numPoints = levels.size();

    curve.clear();
    auto started = false;
    const auto addPoint = [&] (std::size_t i)
    {
        const auto x = area.xOfPoint (i, numPoints), y = area.yOfLevel (levels[i]);
        if (started)
            curve.lineTo (x, y);
        else
            curve.startNewSubPath (x, y);
        started = true;
    };

    // Points of one column: first, the higher and lower extreme in their
    // order, last; each added once.
    const auto addColumn = [&] (std::size_t first, std::size_t last, std::size_t highest, std::size_t lowest)
    {
        const std::array<std::size_t, 4> order { first, std::min (highest, lowest), std::max (highest, lowest), last };
        for (std::size_t k = 0; k < order.size(); ++k)
            if (k == 0 || order[k] != order[k - 1])
                addPoint (order[k]);
    };

    std::size_t first = 0, highest = 0, lowest = 0;
    auto column = (int) area.xOfPoint (0, numPoints);

    for (std::size_t i = 1; i < numPoints; ++i)
    {
        const auto pointColumn = (int) area.xOfPoint (i, numPoints);

        if (pointColumn != column)
        {
            addColumn (first, i - 1, highest, lowest);
            first = highest = lowest = i;
            column = pointColumn;
            continue;
        }

        if (levels[i] > levels[highest])
            highest = i;
        if (levels[i] < levels[lowest])
            lowest = i;
    }

    addColumn (first, numPoints - 1, highest, lowest);
}
