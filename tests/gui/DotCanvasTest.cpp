/*
 * Checks DotCanvas, which collects dots between begin and end and paints them all in end. Its
 * output should match Graphics::fillEllipse at each diameter within a per-channel tolerance,
 * whatever colour the Graphics held before. Each frame must start empty and skip dots it cannot
 * place. A new size must start a new image. throughCanvas gives the calls in the order the canvas
 * needs: begin, add per dot, end.
 */
#include "displays/DotCanvas.h"
#include "ImageProbe.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
struct Dot
{
    float x, y;
    juce::Colour colour;
};

// Premultiplied, so that nearly transparent pixels compare by what they add.
bool looksAlike (juce::Colour a, juce::Colour b, int tolerance)
{
    // getPixelARGB gives premultiplied channels, so a faint pixel's colour counts only as much as
    // its alpha.
    const auto p = a.getPixelARGB();
    const auto q = b.getPixelARGB();
    const auto near = [tolerance] (juce::uint8 u, juce::uint8 v)
    { return std::abs ((int) u - (int) v) <= tolerance; };
    // Alike only if all four channels are within the tolerance.
    return near (p.getAlpha(), q.getAlpha()) && near (p.getRed(), q.getRed()) && near (p.getGreen(), q.getGreen()) && near (p.getBlue(), q.getBlue());
}

juce::Image throughCanvas (DotCanvas& canvas, const std::vector<Dot>& dots, int width, int height)
{
    // Whatever colour the view used last does not fade the dots.
    return ImageProbe::draw (width, height, [&] (juce::Graphics& g)
                             {
                                 // A translucent grey left set on the Graphics must not tint or
                                 // fade the dots.
                                 g.setColour (juce::Colours::grey.withAlpha (0.3f));
                                 canvas.begin (width, height);
                                 for (const auto& dot : dots)
                                     canvas.add (dot.x, dot.y, dot.colour.getPixelARGB());
                                 canvas.end (g); });
}

juce::Image asEllipses (const std::vector<Dot>& dots, float diameter, int width, int height)
{
    return ImageProbe::draw (width, height, [&] (juce::Graphics& g)
                             {
                                 for (const auto& dot : dots)
                                 {
                                     g.setColour (dot.colour);
                                     g.fillEllipse (dot.x - diameter / 2, dot.y - diameter / 2, diameter, diameter);
                                 } });
}
}

TEST (DotCanvas, LooksLikeTheFrameworksEllipses)
{
    // Overlapping dots of two colours at any fraction of a pixel, some cut
    // by the edges: every pixel within the error of an eighth of a pixel
    // in position.
    juce::Random random (11);
    std::vector<Dot> dots;
    for (int i = 0; i < 400; ++i)
        dots.push_back ({ 64.0f * random.nextFloat() - 1.0f, 48.0f * random.nextFloat() - 1.0f, i % 3 == 0 ? juce::Colour (0xFAC315FF) : juce::Colour (0xFF5B15B6) });

    for (const auto diameter : { 2.0f, 3.5f })
    {
        SCOPED_TRACE (diameter);
        DotCanvas canvas (diameter);
        const auto ours = throughCanvas (canvas, dots, 62, 46);
        const auto theirs = asEllipses (dots, diameter, 62, 46);

        // Any channel differing by more than 48 fails, and the message shows both pixels.
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 62; ++x)
                ASSERT_TRUE (looksAlike (ours.getPixelAt (x, y), theirs.getPixelAt (x, y), 48))
                    << x << ", " << y << ": " << ours.getPixelAt (x, y).toString() << " against " << theirs.getPixelAt (x, y).toString();
    }
}

TEST (DotCanvas, EachFrameStartsEmptyAndSkipsDotsItCannotPlace)
{
    DotCanvas canvas (2.0f);
    const auto ink = juce::Colour (0xFF5B15B6);
    // A dot drawn in the first frame; the second frame must not show it.
    const auto first = throughCanvas (canvas, { { 10.0f, 10.0f, ink } }, 40, 30);
    EXPECT_GT (first.getPixelAt (10, 10).getAlpha(), 0xC0);

    const auto notANumber = std::numeric_limits<float>::quiet_NaN();
    const auto infinity = std::numeric_limits<float>::infinity();
    // Only the first dot can be placed; the others are NaN, infinite, a billion pixels out, or
    // beyond the 40-pixel width.
    const auto second = throughCanvas (canvas, { { 30.0f, 20.0f, ink }, { notANumber, 5.0f, ink }, { 5.0f, infinity, ink }, { -1.0e9f, 1.0e9f, ink }, { 500.0f, 3.0f, ink } }, 40, 30);
    EXPECT_EQ (second.getPixelAt (10, 10).getAlpha(), 0);
    EXPECT_GT (second.getPixelAt (30, 20).getAlpha(), 0xC0);
    // A 2-pixel dot centred on (30, 20) covers columns 29 to 30 and rows 19 to 20; the skipped
    // dots must leave no ink anywhere else.
    EXPECT_EQ (ImageProbe::inkBounds (second, second.getBounds(), [] (juce::Colour c)
                                      { return c.getAlpha() > 0; }),
               juce::Rectangle<int> (29, 19, 2, 2));

    // A new size starts a new image.
    const auto resized = throughCanvas (canvas, {}, 80, 60);
    // An empty frame at a new size shows nothing from the earlier frames.
    EXPECT_FALSE (ImageProbe::inkBounds (resized, resized.getBounds()).has_value());
}
