#include "WebLines.h"

#include "PixelOver.h"

#include <cmath>
#include <cstring>

namespace
{
// Sums are kept in 1/4096ths of alpha; the ink tables read them in 1/256ths.
// Past 6.3 the ink is 1 - exp (-sum) = 255/255, so the sums stop at 8,
// where the tables do.
constexpr float sumScale = 4096.0f;
constexpr int tableShift = 4;
constexpr juce::uint32 largestSum = (WebLines::inkLevels << tableShift) - 1;

size_t inkIndex (juce::uint16 sum) { return (size_t) (sum >> tableShift); }

// Positions along a line are walked in 1/65536ths of a cell.
constexpr juce::int64 unit = 65536;

juce::int64 floorDivide (juce::int64 a, juce::int64 b)
{
    const auto q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

juce::int64 ceilDivide (juce::int64 a, juce::int64 b) { return -floorDivide (-a, b); }
}

WebLines::WebLines (float lineThickness, int cellsPerFrame)
    : thickness (lineThickness)
    , budget (juce::jmax (1, cellsPerFrame))
{
    lines.reserve (16384);
}

void WebLines::begin (int imageWidth, int imageHeight, juce::uint32 frameNumber)
{
    frame = frameNumber;
    const auto newWidth = (juce::jmax (imageWidth, 0) + cellSize - 1) / cellSize;
    const auto newHeight = (juce::jmax (imageHeight, 0) + cellSize - 1) / cellSize;

    if (newWidth != width || newHeight != height)
    {
        width = newWidth;
        height = newHeight;
        sums.assign ((size_t) (2 * width * height), 0);
    }

    lines.clear();
    totalCells = takenCells = 0;
    touched = {};
}

int WebLines::cellsOf (juce::Point<float> from, juce::Point<float> to)
{
    const auto dx = to.x - from.x, dy = to.y - from.y;
    if (! (juce::jmax (std::abs (dx), std::abs (dy)) < 1.0e6f) || ! std::isfinite (from.x) || ! std::isfinite (from.y))
        return 0;
    return cellsAlong (dx, dy);
}

WebLines::Share WebLines::share() const
{
    // An even share of the lines when there are too many, starting at a
    // different line each frame.
    const auto stride = juce::jmax ((juce::int64) 1, (totalCells + budget - 1) / budget);
    return { (size_t) ((juce::int64) frame % stride), (size_t) stride };
}

void WebLines::add (juce::Point<float> from, juce::Point<float> to, int colour, float alpha)
{
    const auto cells = cellsOf (from, to);
    if (! (alpha > 0.0f) || cells == 0)
        return;

    lines.push_back ({ from / (float) cellSize, to / (float) cellSize, alpha, colour != 0 ? 1 : 0 });
    takenCells += cells;
}

void WebLines::sum (const Line& line, float strength)
{
    // A line walks its major axis one cell at a time and spreads its
    // coverage over the two cells nearest its centre on the minor axis.
    const auto dx = line.to.x - line.from.x;
    const auto dy = line.to.y - line.from.y;
    const auto isSteep = std::abs (dy) > std::abs (dx);
    auto major0 = isSteep ? line.from.y : line.from.x, minor0 = isSteep ? line.from.x : line.from.y;
    auto major1 = isSteep ? line.to.y : line.to.x, minor1 = isSteep ? line.to.x : line.to.y;
    if (major0 > major1)
    {
        std::swap (major0, major1);
        std::swap (minor0, minor1);
    }

    const auto majorSize = isSteep ? height : width;
    const auto lanes = isSteep ? width : height;
    const auto first = juce::jmax (0, (int) std::ceil (major0 - 0.5f));
    const auto last = juce::jmin (majorSize - 1, (int) std::floor (major1 - 0.5f));
    if (first > last || lanes < 2)
        return;

    const auto gradient = (minor1 - minor0) / (major1 - major0);
    const auto startMinor = minor0 + gradient * ((float) first + 0.5f - major0) - 0.5f;
    if (! (std::abs (startMinor) < 1.0e6f))
        return;

    // Only the steps whose lower cell lies within 0 .. lanes - 2, found
    // exactly in the fixed point the loop walks in, so that it needs no
    // tests: the outermost row and column of cells stay out of reach.
    const auto start = (juce::int64) (startMinor * (float) unit);
    const auto step = (juce::int64) (gradient * (float) unit);
    const auto limit = (juce::int64) (lanes - 1) * unit - 1;
    auto begin = (juce::int64) 0, end = (juce::int64) (last - first);
    if (step > 0)
    {
        begin = juce::jmax (begin, ceilDivide (-start, step));
        end = juce::jmin (end, floorDivide (limit - start, step));
    }
    else if (step < 0)
    {
        begin = juce::jmax (begin, ceilDivide (limit - start, step));
        end = juce::jmin (end, floorDivide (-start, step));
    }
    else if (start < 0 || start > limit)
        return;

    if (begin > end)
        return;

    // Coverage per step of a line this thin is its thickness over the
    // cosine of its slope: the area it crosses there, in cells.
    const auto area = strength * line.alpha * thickness / (float) cellSize * std::sqrt (1.0f + gradient * gradient);
    const auto weight = (juce::uint32) juce::jmin (area * sumScale, (float) largestSum);
    const auto majorStride = isSteep ? (size_t) width : 1;
    const auto minorStride = isSteep ? 1 : (size_t) width;
    auto* cell = sums.data() + line.colour;

    auto minor = start + begin * step;
    for (auto m = (size_t) (first + begin); m <= (size_t) (first + end); ++m, minor += step)
    {
        const auto lower = (size_t) (minor >> 16);
        const auto upperAmount = (weight * (juce::uint32) ((minor >> 8) & 255)) >> 8;
        auto& low = cell[2 * (m * majorStride + lower * minorStride)];
        auto& high = cell[2 * (m * majorStride + (lower + 1) * minorStride)];
        low = (juce::uint16) juce::jmin (largestSum, (juce::uint32) low + weight - upperAmount);
        high = (juce::uint16) juce::jmin (largestSum, (juce::uint32) high + upperAmount);
    }

    const auto majorLow = first + (int) begin, majorHigh = first + (int) end;
    const auto minorLow = (int) ((start + (step > 0 ? begin : end) * step) >> 16);
    const auto minorHigh = (int) ((start + (step > 0 ? end : begin) * step) >> 16) + 1;
    const auto covered = isSteep ? juce::Rectangle<int>::leftTopRightBottom (minorLow, majorLow, minorHigh + 1, majorHigh + 1)
                                 : juce::Rectangle<int>::leftTopRightBottom (majorLow, minorLow, majorHigh + 1, minorHigh + 1);
    touched = touched.isEmpty() ? covered : touched.getUnion (covered);
}

void WebLines::prepareInks (juce::PixelARGB colour0, juce::PixelARGB colour1)
{
    const juce::PixelARGB colours[] { colour0, colour1 };
    for (size_t c = 0; c < 2; ++c)
    {
        if (inkColours[c] == colours[c].getNativeARGB() && inks[c].back().getNativeARGB() != 0)
            continue;

        inkColours[c] = colours[c].getNativeARGB();
        for (size_t i = 0; i < inks[c].size(); ++i)
        {
            inks[c][i] = colours[c];
            inks[c][i].multiplyAlpha (juce::roundToInt (255.0 * (1.0 - std::exp (-(double) i / 256.0))));
        }
    }
}

void WebLines::paintInto (DotCanvas& canvas, juce::PixelARGB colour0, juce::PixelARGB colour1)
{
    // The share taken carries the ink of all the lines.
    const auto strength = takenCells > 0 ? (float) juce::jmax (totalCells, takenCells) / (float) takenCells : 1.0f;
    for (const auto& line : lines)
        sum (line, strength);

    if (touched.isEmpty())
        return;

    prepareInks (colour0, colour1);

    // Each cell inks its 2 x 2 pixels and is cleared for the next frame;
    // two neighbouring cells are read, cleared and inked together.
    static_assert (cellSize == 2);
    // The ink of two neighbouring cells, each over its two columns:
    // colour 1's laid over colour 0's (an ink of nothing where its sum is 0).
    const auto inksOf = [this] (const juce::uint16* cells, bool both)
    {
        const auto ink = [this] (int colour, juce::uint16 sum)
        { return inks[(size_t) colour][inkIndex (sum)].getNativeARGB(); };
        const auto under0 = ink (0, cells[0]), over0 = ink (1, cells[1]);
        const auto under1 = both ? ink (0, cells[2]) : 0u, over1 = both ? ink (1, cells[3]) : 0u;
        return FourPixels::layOver (FourPixels::Pixels { under0, under0, under1, under1 }, FourPixels::Pixels { over0, over0, over1, over1 });
    };

    const auto pixels = (touched * cellSize).getIntersection ({ canvas.getWidth(), canvas.getHeight() });
    const auto columns = pixels.getWidth();
    for (auto y = pixels.getY(); y < pixels.getBottom(); y += cellSize)
    {
        auto* cells = sums.data() + 2 * ((size_t) (y / cellSize) * (size_t) width + (size_t) (pixels.getX() / cellSize));
        auto* row0 = canvas.row (y) + pixels.getX();
        auto* row1 = y + 1 < pixels.getBottom() ? canvas.row (y + 1) + pixels.getX() : nullptr;

        auto inkedFrom = columns, inkedTo = 0;
        const auto inkAt = [&] (int x, FourPixels::Pixels four)
        {
            inkedFrom = juce::jmin (inkedFrom, x);
            inkedTo = x + 2 * cellSize;

            if (x + 2 * cellSize <= columns && row1 != nullptr)
            {
                FourPixels::store (row0 + x, FourPixels::layOver (FourPixels::load (row0 + x), four));
                FourPixels::store (row1 + x, FourPixels::layOver (FourPixels::load (row1 + x), four));
                return;
            }

            // The view's last columns or row: its cells are cut.
            for (auto* pixelRow : { row0, row1 })
                if (pixelRow != nullptr)
                    FourPixels::layOverPart (pixelRow + x, juce::jmin (2 * cellSize, columns - x), 0, four);
        };

        // Both colours' sums of two cells at a time, then of the last one
        // if it is alone.
        auto x = 0;
        for (; x + cellSize < columns; x += 2 * cellSize, cells += 4)
        {
            std::uint64_t four;
            std::memcpy (&four, cells, sizeof (four));
            if (four == 0)
                continue;

            inkAt (x, inksOf (cells, true));
            std::memset (cells, 0, sizeof (four));
        }

        if (x < columns && (cells[0] | cells[1]) != 0)
        {
            inkAt (x, inksOf (cells, false));
            cells[0] = cells[1] = 0;
        }

        // Only the row's inked stretch, so the canvas shows no more of it.
        if (inkedFrom < inkedTo)
            canvas.markDirty (pixels.getX() + inkedFrom, y, juce::jmin (inkedTo, columns) - inkedFrom, row1 != nullptr ? 2 : 1);
    }
}
