#include "displays/CanvasLines.h"
#include "ImageProbe.h"
#include "displays/WebLines.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct Line
{
    juce::Point<float> from, to;
    juce::Colour colour;
};

float inkOf (const juce::Image& image, juce::Rectangle<int> area)
{
    auto sum = 0.0f;
    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            sum += image.getPixelAt (x, y).getFloatAlpha();
    return sum;
}
}

TEST (CanvasLines, LookLikeTheFrameworksLines)
{
    // Translucent lines in every direction, overlapping at a common end as
    // the polar level view draws them, some leaving the image.
    juce::Random random (5);
    std::vector<Line> lines;
    const juce::Point<float> centre { 60.5f, 70.0f };
    for (int i = 0; i < 40; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * random.nextFloat();
        const auto length = 20.0f + 70.0f * random.nextFloat();
        lines.push_back ({ centre, centre + juce::Point<float> { std::sin (angle), -std::cos (angle) } * length, juce::Colour (0xFF5B15B6).withAlpha (0.1f + 0.8f * random.nextFloat()) });
    }

    for (const auto thickness : { 1.5f, 4.0f })
    {
        SCOPED_TRACE (thickness);
        DotCanvas canvas (1.0f);
        const auto ours = ImageProbe::draw (121, 101, [&] (juce::Graphics& g)
                                            {
                                                canvas.begin (121, 101);
                                                for (const auto& line : lines)
                                                    CanvasLines::draw (canvas, line.from, line.to, thickness, line.colour.getPixelARGB());
                                                canvas.end (g); });
        const auto theirs = ImageProbe::draw (121, 101, [&] (juce::Graphics& g)
                                              {
                                                  for (const auto& line : lines)
                                                  {
                                                      g.setColour (line.colour);
                                                      g.drawLine ({ line.from, line.to }, thickness);
                                                  } });

        // The same amount of ink, and the same picture away from the ends
        // (where the framework cuts the line square to its direction).
        EXPECT_NEAR (inkOf (ours, ours.getBounds()), inkOf (theirs, theirs.getBounds()), 0.03f * inkOf (theirs, theirs.getBounds()));

        int differing = 0;
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 121; ++x)
                if (std::abs ((int) ours.getPixelAt (x, y).getAlpha() - (int) theirs.getPixelAt (x, y).getAlpha()) > 40)
                    ++differing;
        EXPECT_LT (differing, 121 * 101 / 100);
    }
}

TEST (CanvasLines, DrawTheSamePixelsWhereverTheyLie)
{
    // Four steps along a line are drawn at once where the pixels after
    // each step's first fit in the image, one by one close to its far edge
    // across the line. Lines at a few distances from that edge give the
    // same pixels as the same lines far from it: steep lines near the
    // right edge, flat ones near the bottom.
    for (const auto steep : { true, false })
        for (const auto thickness : { 1.0f, 1.5f, 4.0f })
            for (const auto lean : { -0.02f, 0.0f, 0.015f })
                for (const auto gap : { 0.2f, 0.9f, 1.6f })
                {
                    SCOPED_TRACE (juce::String (steep ? "steep " : "flat ") + juce::String (thickness) + ", " + juce::String (lean) + ", " + juce::String (gap));
                    // Across the line, the near edge is 20 pixels away; along it, 90.
                    const auto across = 20.0f - gap - thickness / 2;
                    const auto place = [steep] (float along, float acrossAt)
                    { return steep ? juce::Point<float> { acrossAt, along } : juce::Point<float> { along, acrossAt }; };
                    const auto drawnIn = [&] (int acrossSize)
                    {
                        const auto width = steep ? acrossSize : 90, height = steep ? 90 : acrossSize;
                        DotCanvas canvas (1.0f);
                        return ImageProbe::draw (width, height, [&] (juce::Graphics& g)
                                                 {
                                                     canvas.begin (width, height);
                                                     CanvasLines::draw (canvas, place (85.2f, across), place (5.2f, across + 80.0f * lean), thickness, juce::Colour (0xC05B15B6).getPixelARGB());
                                                     canvas.end (g); });
                    };

                    const auto nearEdge = drawnIn (20), farFromIt = drawnIn (36);
                    ASSERT_TRUE (ImageProbe::inkBounds (nearEdge, nearEdge.getBounds()).has_value());
                    for (int y = 0; y < nearEdge.getHeight(); ++y)
                        for (int x = 0; x < nearEdge.getWidth(); ++x)
                            ASSERT_EQ (nearEdge.getPixelAt (x, y).getARGB(), farFromIt.getPixelAt (x, y).getARGB()) << x << ", " << y;
                }
}

namespace
{
std::vector<Line> scatteredWeb (int count, int seed)
{
    // Faint lines between scattered points, in two colours, as the polar
    // sample view's web draws them.
    juce::Random random (seed);
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i)
    {
        const juce::Point<float> from { 10.0f + 100.0f * random.nextFloat(), 10.0f + 80.0f * random.nextFloat() };
        const juce::Point<float> to { 10.0f + 100.0f * random.nextFloat(), 10.0f + 80.0f * random.nextFloat() };
        lines.push_back ({ from, to, juce::Colour (i % 3 == 0 ? 0xFFC315FF : 0xFF5B15B6).withAlpha (0.45f * random.nextFloat()) });
    }
    return lines;
}

juce::Image drawWeb (WebLines& web, const std::vector<Line>& lines, juce::uint32 frame)
{
    DotCanvas canvas (1.0f);
    return ImageProbe::draw (121, 101, [&] (juce::Graphics& g)
                             {
                                 canvas.begin (121, 101);
                                 web.begin (121, 101, frame);
                                 for (const auto& line : lines)
                                     web.count (line.from, line.to);
                                 const auto share = web.share();
                                 for (auto i = share.first; i < lines.size(); i += share.stride)
                                     web.add (lines[i].from, lines[i].to, lines[i].colour.getRed() > 150 ? 1 : 0, lines[i].colour.getFloatAlpha());
                                 web.paintInto (canvas, juce::Colour (0xFF5B15B6).getPixelARGB(), juce::Colour (0xFFC315FF).getPixelARGB());
                                 canvas.end (g); });
}

/** Mean alpha of the 4 x 4 block at (x, y). */
float blockAlpha (const juce::Image& image, int x, int y)
{
    return inkOf (image, { x, y, 4, 4 }) / 16.0f;
}
}

TEST (WebLines, LookLikeTheFrameworksFaintHairlinesAtHalfResolution)
{
    const auto lines = scatteredWeb (300, 9);
    WebLines web (0.3f, std::numeric_limits<int>::max());
    const auto ours = drawWeb (web, lines, 0);
    const auto theirs = ImageProbe::draw (121, 101, [&] (juce::Graphics& g)
                                          {
                                              for (const auto& line : lines)
                                              {
                                                  g.setColour (line.colour);
                                                  g.drawLine ({ line.from, line.to }, 0.3f);
                                              } });

    EXPECT_EQ (web.getNumDrawn(), lines.size());
    const auto total = inkOf (theirs, theirs.getBounds());
    EXPECT_NEAR (inkOf (ours, ours.getBounds()), total, 0.05f * total);

    // Pixel for pixel they differ as much as a hairline differs from one
    // spread over cells of 2 x 2 pixels; block by block they agree.
    for (int y = 0; y + 3 < 101; y += 4)
        for (int x = 0; x + 3 < 121; x += 4)
            ASSERT_NEAR (blockAlpha (ours, x, y), blockAlpha (theirs, x, y), 0.03f) << x << ", " << y;
}

TEST (WebLines, TooManyLinesShareTheInkOfAllAmongFewer)
{
    // Five times the budget: a fifth of the lines are drawn, a different
    // fifth each frame, and together they leave the ink of the whole web.
    const auto lines = scatteredWeb (1000, 4);
    WebLines whole (0.3f, std::numeric_limits<int>::max());
    const auto reference = drawWeb (whole, lines, 0);

    auto cells = 0;
    for (const auto& line : lines)
        cells += (int) std::max (std::abs (line.to.x - line.from.x), std::abs (line.to.y - line.from.y)) / 2 + 1;
    WebLines thinned (0.3f, cells / 5);

    const auto first = drawWeb (thinned, lines, 0);
    EXPECT_LE (thinned.getNumDrawn(), lines.size() / 5 + 1);
    EXPECT_GE (thinned.getNumDrawn(), lines.size() / 6);
    EXPECT_FALSE (ImageProbe::samePixels (first, drawWeb (thinned, lines, 1)));
    EXPECT_TRUE (ImageProbe::samePixels (first, drawWeb (thinned, lines, 0)));

    // Ink saturates where lines pile up, so fewer, stronger lines leave a
    // little less of it.
    const auto total = inkOf (reference, reference.getBounds());
    EXPECT_NEAR (inkOf (first, first.getBounds()), total, 0.15f * total);
    EXPECT_LE (inkOf (first, first.getBounds()), 1.01f * total);
}
