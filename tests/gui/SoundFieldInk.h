#pragma once

#include "ImageProbe.h"

#include <cmath>
#include <functional>

/** What the sound-field views draw in their own colours, told apart from
    the grey of their grids and scales. */
namespace SoundFieldInk
{
inline bool isDot (juce::Colour c) { return c.getAlpha() > 0x60 && c.getBlue() > c.getGreen() + 80; }
inline bool isViolet (juce::Colour c) { return isDot (c) && c.getRed() < 140; }
inline bool isMagenta (juce::Colour c) { return isDot (c) && c.getRed() >= 140; }

/** Every pixel of ink, as centres of pixels. */
inline std::vector<juce::Point<float>> pixelsOf (const juce::Image& image, const std::function<bool (juce::Colour)>& isInk = isDot)
{
    std::vector<juce::Point<float>> found;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (isInk (image.getPixelAt (x, y)))
                found.push_back ({ (float) x + 0.5f, (float) y + 0.5f });
    return found;
}

/** The largest distance of any ink pixel from the line through a in
    direction (dx, dy). */
inline float farthestFromLine (const std::vector<juce::Point<float>>& pixels, juce::Point<float> a, float dx, float dy)
{
    const auto length = std::hypot (dx, dy);
    auto farthest = 0.0f;
    for (const auto& p : pixels)
        farthest = std::max (farthest, std::abs ((p.x - a.x) * dy - (p.y - a.y) * dx) / length);
    return farthest;
}
}
