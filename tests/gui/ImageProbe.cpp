/*
 * Test helpers that paint into in-memory images and then measure or compare the pixels. draw is
 * the base path: it gives a painter a cleared software image, and snapshot sends a component's
 * full paint through it. repaintedWithin copies an image, clears the given rectangles and lets a
 * painter draw inside them only, the way a window refreshes part of itself. inkBounds and maxAlpha
 * scan an area, clipped to the image, for ink or opacity. samePixels, differingArea and
 * largestDifference compare two images pixel by pixel.
 */
#include "ImageProbe.h"

#include <cstdlib>

namespace ImageProbe
{
juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& painter)
{
    // Passing true clears to transparent black, so any pixel with alpha came from the painter; the
    // software type keeps the pixels in memory, where getPixelAt and BitmapData can read them.
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    painter (g);
    return image;
}

juce::Image gradient (int width, int height)
{
    // No clearing is needed: fillAll covers every pixel, and the RGB format makes the result
    // opaque.
    juce::Image picture (juce::Image::RGB, width, height, false);
    juce::Graphics g (picture);
    // The gradient runs from the top-left to the bottom-right corner, so neighbouring pixels
    // differ both across and down.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF200A40), 0.0f, 0.0f, juce::Colour (0xFF4A1070), (float) width, (float) height, false));
    g.fillAll();
    return picture;
}

juce::Image repaintedWithin (const juce::Image& image, const juce::RectangleList<int>& area, const std::function<void (juce::Graphics&)>& painter)
{
    // Working on a copy leaves the caller's image as it was, so a test can keep the picture from
    // before the repaint.
    auto result = image.createCopy();
    // Only the area is cleared; pixels outside it keep their old values, as a window would.
    for (const auto& r : area)
        result.clear (r);
    juce::Graphics g (result);
    // The clip keeps the painter inside the area even when it draws over the whole image.
    g.reduceClipRegion (area);
    painter (g);
    return result;
}

juce::Image snapshot (juce::Component& component)
{
    // The true argument makes the component's own alpha level be ignored while painting.
    return draw (component.getWidth(), component.getHeight(), [&] (juce::Graphics& g)
                 { component.paintEntireComponent (g, true); });
}

std::optional<juce::Rectangle<int>> inkBounds (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& isInk)
{
    std::optional<juce::Rectangle<int>> found;
    // Clipping keeps the scan inside the image; an area that lies fully outside becomes empty, and
    // the result is nothing.
    area = area.getIntersection (image.getBounds());

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            if (isInk (image.getPixelAt (x, y)))
                found = found ? found->getUnion ({ x, y, 1, 1 }) : juce::Rectangle<int> { x, y, 1, 1 };

    return found;
}

std::optional<juce::Rectangle<int>> inkBounds (const juce::Image& image, juce::Rectangle<int> area)
{
    // By default a pixel counts as ink only above alpha 0x40, so faint anti-aliased edges do not
    // widen the bounds.
    return inkBounds (image, area, [] (juce::Colour c)
                      { return c.getAlpha() > 0x40; });
}

juce::uint8 maxAlpha (const juce::Image& image, juce::Rectangle<int> area)
{
    // Starting at zero means an empty or out-of-image area reports 0.
    juce::uint8 highest = 0;
    area = area.getIntersection (image.getBounds());

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            highest = juce::jmax (highest, image.getPixelAt (x, y).getAlpha());

    return highest;
}

bool sameColour (juce::Colour a, juce::Colour b, int tolerance)
{
    // Each channel may differ by up to the tolerance: with 3, 0x99 against 0x9C passes and against
    // 0x9D fails.
    const auto near = [tolerance] (juce::uint8 p, juce::uint8 q)
    { return std::abs ((int) p - (int) q) <= tolerance; };
    return near (a.getAlpha(), b.getAlpha()) && near (a.getRed(), b.getRed()) && near (a.getGreen(), b.getGreen()) && near (a.getBlue(), b.getBlue());
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Images of different sizes fail at once, before any pixel is read.
    if (a.getBounds() != b.getBounds())
        return false;

    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

juce::Rectangle<int> differingArea (const juce::Image& a, const juce::Image& b)
{
    // A default rectangle is empty, and a union with an empty rectangle returns the other one, so
    // identical images give an empty result.
    juce::Rectangle<int> area;
    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                area = area.getUnion ({ x, y, 1, 1 });
    return area;
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    // BitmapData reads the stored pixels as they are, premultiplied, whereas getPixelAt returns
    // colours with the premultiplication removed.
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly), second (b, juce::Image::BitmapData::readOnly);
    auto largest = 0;
    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
        {
            const auto p = *reinterpret_cast<const juce::PixelARGB*> (first.getPixelPointer (x, y));
            const auto q = *reinterpret_cast<const juce::PixelARGB*> (second.getPixelPointer (x, y));
            // The channels promote to int, so a difference can be negative before abs: alpha 200
            // against 197 gives 3.
            for (const auto d : { p.getAlpha() - q.getAlpha(), p.getRed() - q.getRed(), p.getGreen() - q.getGreen(), p.getBlue() - q.getBlue() })
                largest = std::max (largest, std::abs (d));
        }
    return largest;
}
}
