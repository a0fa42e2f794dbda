/*
 * Checks the four-lane FourPixels routines against JUCE's single-pixel PixelARGB::blend and
 * multiplyAlpha, using seeded random pixels and factors. A second test checks that a partial write
 * of two pixels uses the middle lanes and leaves its neighbours alone.
 */
#include "displays/PixelOver.h"

#include <gtest/gtest.h>

namespace
{
juce::PixelARGB randomPremultiplied (juce::Random& random)
{
    // A Colour built from a random 32-bit value gives a premultiplied pixel, so every lane is a
    // valid premultiplied value.
    return juce::Colour ((juce::uint32) random.nextInt()).getPixelARGB();
}
}

TEST (PixelOver, FourPixelsDoWhatTheFrameworksBlendAndScaleDoForOne)
{
    // Random premultiplied pixels and factors, the ends of both included:
    // every lane exactly as PixelARGB::blend and multiplyAlpha give it.
    juce::Random random (5);
    for (int trial = 0; trial < 2000; ++trial)
    {
        juce::PixelARGB below[4], over[4];
        FourPixels::Pixels factors;
        for (int i = 0; i < 4; ++i)
        {
            below[i] = randomPremultiplied (random);
            // Every seventh trial lays opaque white over, so the top pixel must replace the one
            // below completely.
            over[i] = trial % 7 == 0 ? juce::PixelARGB (255, 255, 255, 255) : randomPremultiplied (random);
            // Factors run from 0 to 256, and every fifth trial uses 256 in all lanes so that the
            // top end is always covered.
            factors[i] = (std::uint32_t) (trial % 5 == 0 ? 256 : random.nextInt (257));
        }

        juce::PixelARGB laid[4], scaled[4];
        FourPixels::store (laid, FourPixels::layOver (FourPixels::load (below), FourPixels::load (over)));
        FourPixels::store (scaled, FourPixels::scaled (FourPixels::load (over), FourPixels::factors (factors)));

        for (int i = 0; i < 4; ++i)
        {
            auto blended = below[i];
            blended.blend (over[i]);
            ASSERT_EQ (laid[i].getNativeARGB(), blended.getNativeARGB()) << trial << ", " << i;

            auto multiplied = over[i];
            // A factor of 0 must give transparent black; any other factor is checked against
            // multiplyAlpha of the factor minus one, so 256 compares with 255.
            if (factors[i] == 0)
                multiplied = juce::PixelARGB (0, 0, 0, 0);
            else
                multiplied.multiplyAlpha ((int) factors[i] - 1);
            ASSERT_EQ (scaled[i].getNativeARGB(), multiplied.getNativeARGB()) << trial << ", " << i << ", factor " << factors[i];
        }
    }
}

TEST (PixelOver, APartOfFourPixelsTakesItsOwnLanes)
{
    // Two pixels at the image's edge take the middle lanes of the four,
    // and the pixels beside them stay as they are.
    const juce::PixelARGB below (255, 10, 20, 30), untouched (255, 1, 2, 3);
    juce::PixelARGB row[] { untouched, below, below, untouched };
    // Lanes 0 and 3 hold zero; the expected results show that only lanes 1 and 2 reach the two
    // written pixels.
    const FourPixels::Pixels over { 0u, 0x80402010u, 0xFF000000u, 0u };
    FourPixels::layOverPart (row + 1, 2, 1, over);

    auto first = below, second = below;
    first.blend (juce::PixelARGB (0x80, 0x40, 0x20, 0x10));
    second.blend (juce::PixelARGB (0xFF, 0, 0, 0));
    EXPECT_EQ (row[0].getNativeARGB(), untouched.getNativeARGB());
    EXPECT_EQ (row[1].getNativeARGB(), first.getNativeARGB());
    EXPECT_EQ (row[2].getNativeARGB(), second.getNativeARGB());
    EXPECT_EQ (row[3].getNativeARGB(), untouched.getNativeARGB());
}
