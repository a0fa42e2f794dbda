#include "EditorPictures.h"

namespace EditorPictures
{
juce::Image decode (const void* data, int size)
{
    return juce::ImageFileFormat::loadFrom (data, static_cast<size_t> (size));
}

juce::Image brightened (const juce::Image& image, float factor)
{
    if (! image.isValid())
        return {};

    // Multiplying a colour's brightness keeps hue and saturation: each
    // channel scales alike, until the brightest reaches full. Done on the
    // channels directly, as the colour-space round trip per pixel would take
    // a noticeable part of a second for the backdrop.
    auto copy = image.convertedToFormat (juce::Image::ARGB).createCopy();
    const juce::Image::BitmapData pixels (copy, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            auto* pixel = reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y));
            pixel->unpremultiply();
            const auto brightest = juce::jmax (pixel->getRed(), pixel->getGreen(), pixel->getBlue());

            if (brightest > 0)
            {
                const auto scale = juce::jmin (factor, 255.0f / (float) brightest);
                const auto scaled = [scale] (juce::uint8 channel)
                { return (juce::uint8) juce::jmin (255, juce::roundToInt ((float) channel * scale)); };
                pixel->setARGB (pixel->getAlpha(), scaled (pixel->getRed()), scaled (pixel->getGreen()), scaled (pixel->getBlue()));
            }

            pixel->premultiply();
        }
    }

    return copy;
}
}
