#include "SpectrumPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{
constexpr float plotLeft = 50.0f, plotTop = 35.0f;
constexpr int marginX = 60, marginY = 65; // left + right, top + bottom

constexpr int bandWidth = 64;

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

/** The curve's thin line, as one short bar per pixel column spanning the
    line's extent in that column, its opacity set so that the bar holds as
    much ink as a 0.35 pixel wide line would there. It looks the same as the
    stroked path and costs far less to draw. */
void drawThinLine (juce::Graphics& g, const PlotArea& area, const std::vector<float>& levels, juce::Colour colour)
{
    constexpr float width = 0.35f;
    const auto numPoints = levels.size();
    const auto pointsPerPixel = (float) numPoints / area.plotWidth;
    const auto yOfPoint = [&] (std::size_t i)
    { return area.yOfLevel (levels[i]); };

    // The line's height where it crosses x, between its first and last point.
    const auto yAt = [&] (float x)
    {
        const auto position = juce::jlimit (0.0f, (float) (numPoints - 1), (x - plotLeft) * pointsPerPixel);
        const auto i = juce::jmin ((std::size_t) position, numPoints - 2);
        const auto t = position - (float) i;
        return yOfPoint (i) + t * (yOfPoint (i + 1) - yOfPoint (i));
    };

    const auto firstColumn = (int) plotLeft;
    const auto lastColumn = (int) area.xOfPoint (numPoints - 1, numPoints);
    std::size_t next = 0;

    // A new frame repaints only some bands: the others' bars are not drawn.
    auto band = -1;
    auto bandShows = false;

    for (auto column = firstColumn; column <= lastColumn; ++column)
    {
        const auto left = (float) column, right = left + 1.0f;
        auto top = yAt (left), bottom = top;

        for (; next < numPoints && area.xOfPoint (next, numPoints) < right; ++next)
        {
            top = std::min (top, yOfPoint (next));
            bottom = std::max (bottom, yOfPoint (next));
        }

        const auto exit = yAt (right);
        top = std::min (top, exit);
        bottom = std::max (bottom, exit);

        if (const auto columnBand = (column - firstColumn) / bandWidth; columnBand != band)
        {
            band = columnBand;
            bandShows = g.clipRegionIntersects ({ firstColumn + band * bandWidth, 0, bandWidth, std::numeric_limits<int>::max() / 2 });
        }

        if (! bandShows)
            continue;

        const auto rise = bottom - top;
        const auto opacity = width * std::sqrt (1.0f + rise * rise) / (rise + width);
        g.setColour (colour.withMultipliedAlpha (opacity));
        g.fillRect (juce::Rectangle<float> { left, top - 0.5f * width, 1.0f, rise + width });
    }
}

// Made once, so that painting builds no strings.
const juce::String& frequencyLabel (std::size_t index)
{
    static const std::array<juce::String, gridFrequencies.size()> labels { "20", "50", "100", "200", "500", "1k", "5k", "10k", "20k" };
    return labels[index];
}

const juce::String& levelLabel (int decibels)
{
    static const std::array<juce::String, 6> labels { "0", "-20", "-40", "-60", "-80", "-100" };
    return labels[(std::size_t) (-decibels / 20)];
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
        g.drawText (frequencyLabel (i), juce::Rectangle<float> { x - 15.0f, (float) height - 25.0f, 30.0f, 20.0f }, juce::Justification::centred);
    }

    if (floorDb > 0.0f)
        return;

    for (auto level = 0; (float) level >= floorDb && level >= -100; level -= 20)
    {
        const auto y = (int) area.yOfLevel ((float) level);

        if (width > marginX)
        {
            g.setColour (juce::Colours::darkgrey.withAlpha ((juce::uint8) 0x80));
            g.fillRect ((int) plotLeft, y, width - marginX, 1);
        }

        g.setColour (labelColour);
        g.drawText (levelLabel (level), juce::Rectangle<int> { 5, y - 10, 40, 20 }, juce::Justification::centredRight);
    }
}

int SpectrumPlot::numBands (int width)
{
    return juce::jmax (0, (width - marginX + bandWidth - 1) / bandWidth);
}

juce::Rectangle<int> SpectrumPlot::band (int width, int height, int index)
{
    const juce::Rectangle<int> plot { (int) plotLeft, (int) plotTop, width - marginX, height - marginY };
    return plot.getIntersection ({ plot.getX() + index * bandWidth, plot.getY(), bandWidth, plot.getHeight() });
}

juce::Rectangle<int> SpectrumPlot::rowsCovering (int width, int height, float floorDb, const std::vector<float>& levels, int index)
{
    const auto columns = band (width, height, index);
    const auto numPoints = (int) levels.size();
    if (columns.isEmpty() || numPoints == 0)
        return {};

    // The points inside the band and those of the pixel column either side,
    // among which are the ones whose lines cross its edges; two rows more
    // each way hold the line's width and its smoothing.
    const PlotArea area (width, height, floorDb);
    const auto pointAt = [&] (int x)
    { return (float) (x - (int) plotLeft) / area.plotWidth * (float) numPoints; };
    const auto first = juce::jlimit (0, numPoints - 1, (int) std::floor (pointAt (columns.getX() - 1)) - 1);
    const auto last = juce::jlimit (0, numPoints - 1, (int) std::ceil (pointAt (columns.getRight() + 1)) + 1);
    const auto [lowest, highest] = std::minmax_element (levels.begin() + first, levels.begin() + last + 1);

    const auto top = (int) std::floor (area.yOfLevel (*highest)) - 2;
    const auto bottom = (int) std::ceil (area.yOfLevel (*lowest)) + 2;
    return columns.getIntersection ({ columns.getX(), top, columns.getWidth(), bottom - top });
}

void SpectrumPlot::paintCurve (juce::Graphics& g, int width, int height, float floorDb, const std::vector<float>& levels, juce::Colour colour)
{
    if (width <= marginX || height <= marginY || levels.size() < 2)
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion ((int) plotLeft, (int) plotTop, width - marginX, height - marginY);

    const PlotArea area (width, height, floorDb);
    drawThinLine (g, area, levels, colour.withAlpha ((juce::uint8) 0xE6));

    // The fill under the curve, band by band, each from the piece of the
    // curve that crosses it down to the plot's foot. The framework draws a
    // path cut at the right by the clip a shade lighter in the last column
    // wherever the path goes on beyond it: cut at the band's edge in every
    // paint, that column is the same however few rows of it are drawn.
    traceCurve (width, height, floorDb, levels);
    const auto foot = area.bottom();
    g.setColour (colour.withAlpha ((juce::uint8) 0x4C));

    for (int index = 0, count = numBands (width); index < count; ++index)
    {
        const auto columns = band (width, height, index);
        if (! g.clipRegionIntersects (columns))
            continue;

        const auto after = std::partition_point (traced.begin(), traced.end(), [&] (juce::Point<float> p)
                                                 { return p.x < (float) columns.getRight(); });
        auto from = std::partition_point (traced.begin(), after, [&] (juce::Point<float> p)
                                          { return p.x < (float) columns.getX(); });
        from = from == traced.begin() ? from : std::prev (from);
        const auto to = after == traced.end() ? std::prev (after) : after;

        // The last band's piece goes on level to the plot's right edge and
        // drops there, so that the last column too stays the same below
        // the curve.
        piece.clear();
        piece.startNewSubPath (from->x, foot);
        for (auto point = from; point <= to; ++point)
            piece.lineTo (*point);
        const auto right = after == traced.end() ? (float) (width - 10) : to->x;
        piece.lineTo (right, to->y);
        piece.lineTo (right, foot);
        piece.closeSubPath();

        const juce::Graphics::ScopedSaveState inBand (g);
        g.reduceClipRegion (columns);
        g.fillPath (piece);
    }
}

void SpectrumPlot::traceCurve (int width, int height, float floorDb, const std::vector<float>& levels)
{
    const PlotArea area (width, height, floorDb);
    const auto numPoints = levels.size();

    traced.clear();
    traced.push_back ({ area.xOfPoint (0, numPoints), area.yOfLevel (levels[0]) });

    const auto addPoint = [&] (std::size_t i)
    { traced.push_back ({ area.xOfPoint (i, numPoints), area.yOfLevel (levels[i]) }); };

    // The column's highest and lowest points, in their order; the first
    // point is already in.
    const auto addColumn = [&] (std::size_t highest, std::size_t lowest)
    {
        const auto earlier = std::min (highest, lowest), later = std::max (highest, lowest);
        if (earlier != 0)
            addPoint (earlier);
        if (later != earlier)
            addPoint (later);
    };

    std::size_t highest = 0, lowest = 0;
    auto column = (int) area.xOfPoint (0, numPoints);

    for (std::size_t i = 1; i < numPoints; ++i)
    {
        const auto pointColumn = (int) area.xOfPoint (i, numPoints);

        if (pointColumn != column)
        {
            addColumn (highest, lowest);
            highest = lowest = i;
            column = pointColumn;
            continue;
        }

        if (levels[i] > levels[highest])
            highest = i;
        if (levels[i] < levels[lowest])
            lowest = i;
    }

    addColumn (highest, lowest);
}
