/*
 * Checks EditorPictures: brightened is compared pixel by pixel with the framework's
 * Colour::withMultipliedBrightness, and decode with the embedded pictures' sizes and with bad
 * data.
 */
#include "editor/EditorPictures.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
TEST (EditorPictures, BrighteningMatchesTheFrameworksBrightnessMultiplication)
{
    // 64 x 4 opaque pixels of random colour from a fixed seed, so each run repeats.
    juce::Image image (juce::Image::ARGB, 64, 4, true);
    juce::Random random (3);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) random.nextInt (256), (juce::uint8) random.nextInt (256), (juce::uint8) random.nextInt (256), (juce::uint8) 255));

    // Black and white at the first two pixels supply the darkest and brightest inputs.
    image.setPixelAt (0, 0, juce::Colours::black);
    image.setPixelAt (1, 0, juce::Colours::white);

    // Two factors: 1.5 and one just above it.
    for (const auto factor : { 1.5f, 1.51f })
    {
        const auto bright = EditorPictures::brightened (image, factor);

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto expected = image.getPixelAt (x, y).withMultipliedBrightness (factor);
                const auto actual = bright.getPixelAt (x, y);
                SCOPED_TRACE (image.getPixelAt (x, y).toString() + " -> " + actual.toString() + " vs " + expected.toString());
                // Red, green and blue may differ by 1 from the framework's result; alpha must
                // match exactly.
                EXPECT_NEAR (actual.getRed(), expected.getRed(), 1);
                EXPECT_NEAR (actual.getGreen(), expected.getGreen(), 1);
                EXPECT_NEAR (actual.getBlue(), expected.getBlue(), 1);
                EXPECT_EQ (actual.getAlpha(), expected.getAlpha());
            }
        }
    }
}

TEST (EditorPictures, ThePicturesDecodeAtTheirSizesAndBadDataGivesNone)
{
    const std::tuple<const char*, int, int, int> pictures[] {
        { BinaryData::background_png, BinaryData::background_pngSize, 1520, 1301 },
        { BinaryData::emblem_png, BinaryData::emblem_pngSize, 417, 417 },
        { BinaryData::wordmark_png, BinaryData::wordmark_pngSize, 1920, 389 },
    };

    for (const auto& [data, size, width, height] : pictures)
    {
        const auto image = EditorPictures::decode (data, size);
        // Each decoded image must have exactly its listed width and height.
        EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, width, height));
    }

    const char notAPicture[] = "not a picture";
    // Data that is not a picture gives an invalid image, and so does brightening an empty image.
    EXPECT_FALSE (EditorPictures::decode (notAPicture, (int) sizeof (notAPicture)).isValid());
    EXPECT_FALSE (EditorPictures::brightened ({}, 1.5f).isValid());
}
}
