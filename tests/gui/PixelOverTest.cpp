#include "displays/PixelOver.h"

#include <gtest/gtest.h>

namespace
{
juce::PixelARGB randomPremultiplied (juce::Random& random)
{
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
            over[i] = trial % 7 == 0 ? juce::PixelARGB (255, 255, 255, 255) : randomPremultiplied (random);
            factors[i] = (std::uint32_t) (trial % 5 == 0 ? 256 : random.nextInt (257));
        }

        juce::PixelARGB laid[4], scaled[4];
        FourPixels::store (laid, FourPixels::layOver (FourPixels::load (below), FourPixels::load (over)));
        FourPixels::store (scaled, FourPixels::scaled (FourPixels::load (over), FourPixels::factors (factors)));

        for (int i = 0; i < 4; ++i)
        {
            auto blended = below[i];
            blended.blend (over[i]);
            auto single = below[i];
            layOver (single, over[i]);
            ASSERT_EQ (laid[i].getNativeARGB(), blended.getNativeARGB()) << trial << ", " << i;
            ASSERT_EQ (single.getNativeARGB(), blended.getNativeARGB()) << trial << ", " << i;

            auto multiplied = over[i];
            if (factors[i] == 0)
                multiplied = juce::PixelARGB (0, 0, 0, 0);
            else
                multiplied.multiplyAlpha ((int) factors[i] - 1);
            ASSERT_EQ (scaled[i].getNativeARGB(), multiplied.getNativeARGB()) << trial << ", " << i << ", factor " << factors[i];
        }
    }
}
