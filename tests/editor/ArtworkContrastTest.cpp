#include "editor/EditorPictures.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them: 4.5 is their floor for body text, 3 for large text.
double luminance (juce::Colour colour)
{
    const auto linear = [] (juce::uint8 channel)
    {
        const auto c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
    };

    return 0.2126 * linear (colour.getRed()) + 0.7152 * linear (colour.getGreen()) + 0.0722 * linear (colour.getBlue());
}

double contrast (double a, double b)
{
    return (juce::jmax (a, b) + 0.05) / (juce::jmin (a, b) + 0.05);
}

double brightestLuminance (const juce::Image& image)
{
    auto brightest = 0.0;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            brightest = juce::jmax (brightest, luminance (pixels.getPixelColour (x, y)));

    return brightest;
}

// The window draws the backdrop brightened by 1.51 under every label and
// control: its brightest pixel still leaves white text and the palette's
// magenta (the selected view button, presets) easy to read.
TEST (Artwork, TextAndTheAccentColourReadOverEveryPartOfTheBrightenedBackdrop)
{
    const auto backdrop = EditorPictures::brightened (EditorPictures::decode (BinaryData::background_png, BinaryData::background_pngSize), 1.51f);
    ASSERT_TRUE (backdrop.isValid());
    const auto brightest = brightestLuminance (backdrop);

    EXPECT_GE (contrast (luminance (juce::Colours::white), brightest), 7.0);
    EXPECT_GE (contrast (luminance (juce::Colour::fromString ("FFC315FF")), brightest), 3.0);
}

// The wordmark is light wherever it is drawn, so it reads over the backdrop.
TEST (Artwork, TheWordmarkIsLightWhereverItIsOpaque)
{
    const auto wordmark = EditorPictures::decode (BinaryData::wordmark_png, BinaryData::wordmark_pngSize);
    ASSERT_TRUE (wordmark.isValid());
    const juce::Image::BitmapData pixels (wordmark, juce::Image::BitmapData::readOnly);
    auto opaque = 0;

    for (int y = 0; y < wordmark.getHeight(); ++y)
    {
        for (int x = 0; x < wordmark.getWidth(); ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);

            if (colour.getAlpha() < 128)
                continue;

            ++opaque;
            ASSERT_GE (luminance (colour.withAlpha (1.0f)), 0.6) << "at " << x << ", " << y;
        }
    }

    EXPECT_GT (opaque, wordmark.getWidth() * wordmark.getHeight() / 20) << "the wordmark is nearly empty";
}
}
