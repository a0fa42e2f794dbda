#include "../common/SoundFieldSignals.h"
#include "SoundFieldInk.h"
#include "displays/VectorscopeContainer.h"

#include <gtest/gtest.h>

namespace
{
using SoundFieldSignals::tone;

class Vectorscope : public ::testing::Test
{
protected:
    Vectorscope()
    {
        scope.setSize (223, 223);
        scope.setEnabled (true);
    }

    template <typename Signal>
    void feed (int count, Signal signal)
    {
        for (int i = 0; i < count; ++i)
        {
            const auto pair = signal (i);
            scope.pushSample (pair.left, pair.right);
        }
    }

    // The pairs fed so far, drawn as the next frame.
    juce::Image picture()
    {
        scope.advanceFrame();
        return ImageProbe::snapshot (scope);
    }

    std::vector<juce::Point<float>> dots()
    {
        return SoundFieldInk::pixelsOf (picture());
    }

    VectorscopeComponent scope;
    const juce::Point<float> centre { 111.5f, 111.5f };
};
}

TEST_F (Vectorscope, EachSignalDrawsItsLineAndMovesTheCorrelation)
{
    // Mono stands upright, opposite polarity lies flat, and the left and
    // right channels alone take the two diagonals (left from the top left
    // down to the bottom right).
    struct Case
    {
        const char* name;
        float leftGain, rightGain, dx, dy, correlationAtLeast, correlationAtMost;
    };
    const Case cases[] {
        { "mono", 1.0f, 1.0f, 0.0f, 1.0f, 0.99f, 1.0f },
        { "left against right", 1.0f, -1.0f, 1.0f, 0.0f, -1.0f, -0.99f },
        { "left only", 1.0f, 0.0f, 1.0f, 1.0f, -0.001f, 0.001f },
        { "right only", 0.0f, 1.0f, -1.0f, 1.0f, -0.001f, 0.001f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        scope.setEnabled (false);
        scope.setEnabled (true);
        feed (3000, [&] (int i)
              { return tone (i, 0.7f, c.leftGain, c.rightGain); });

        const auto ink = dots();
        ASSERT_GT (ink.size(), 100u);
        EXPECT_LE (SoundFieldInk::farthestFromLine (ink, centre, c.dx, c.dy), 2.0f);

        // The line reaches out to both sides of the centre.
        auto reach = 0.0f;
        for (const auto& p : ink)
            reach = std::max (reach, p.getDistanceFrom (centre));
        EXPECT_GT (reach, 0.3f * 111.5f);

        EXPECT_GE (scope.getCorrelation(), c.correlationAtLeast);
        EXPECT_LE (scope.getCorrelation(), c.correlationAtMost);
    }
}

TEST_F (Vectorscope, SamplesBeyondFullScaleSitOnTheDiamond)
{
    // A pair whose larger coordinate reaches 1 lies on the diamond through
    // the middles of the view's sides.
    juce::Random random (7);
    feed (2048, [&] (int) -> SoundFieldSignals::Pair
          {
              const auto big = (random.nextBool() ? 1.0f : -1.0f) * (1.0f + 3.0f * random.nextFloat());
              const auto other = 2.0f * random.nextFloat() - 1.0f;
              return random.nextBool() ? SoundFieldSignals::Pair { big, other } : SoundFieldSignals::Pair { other, big }; });

    const auto ink = dots();
    ASSERT_GT (ink.size(), 500u);
    for (const auto& p : ink)
    {
        const auto onDiamond = std::abs (p.x - 111.5f) + std::abs (p.y - 111.5f);
        ASSERT_NEAR (onDiamond, 111.5f, 2.5f) << p.toString();
    }
}

TEST_F (Vectorscope, AutoGainScalesEachChannelByItsRms)
{
    // A square wave of 0.6 has an RMS of 0.6: with auto-gain its dots
    // reach 0.36 instead of 0.6 of the way to the corners.
    const auto squareWave = [] (int i)
    { return i % 2 == 0 ? SoundFieldSignals::Pair { 0.6f, 0.6f } : SoundFieldSignals::Pair { -0.6f, -0.6f }; };

    for (const auto autoGain : { false, true })
    {
        SCOPED_TRACE (autoGain);
        scope.setEnabled (false);
        scope.setEnabled (true);
        scope.autoGain = autoGain;
        feed (2048, squareWave);

        const auto expected = VectorscopeComponent::screenPosition ({ 0.6f, 0.6f }, 223.0f, 223.0f).y - 111.5f;
        EXPECT_NEAR (expected, 0.6f * 111.5f, 0.01f);

        const auto bounds = ImageProbe::inkBounds (picture(), scope.getLocalBounds(), SoundFieldInk::isDot);
        ASSERT_TRUE (bounds.has_value());
        const auto reach = bounds->toFloat().getBottom() - 111.5f - 1.0f;
        EXPECT_NEAR (reach, autoGain ? 0.6f * expected : expected, 1.5f);
    }
}

TEST_F (Vectorscope, StoppingClearsTheHistoryAndIgnoresSamples)
{
    feed (500, [] (int i)
          { return tone (i, 0.8f, 1.0f, 1.0f); });
    EXPECT_GT (scope.getCorrelation(), 0.0f);

    scope.setEnabled (false);
    EXPECT_FALSE (scope.isRunning());
    EXPECT_EQ (scope.getCorrelation(), 0.0f);
    EXPECT_EQ (scope.getLevelLeft(), 0.0f);

    feed (500, [] (int i)
          { return tone (i, 0.8f, 1.0f, 1.0f); });
    EXPECT_EQ (scope.getCorrelation(), 0.0f);

    // Every dot is back in the centre.
    scope.setEnabled (true);
    const auto bounds = ImageProbe::inkBounds (picture(), scope.getLocalBounds(), SoundFieldInk::isDot);
    ASSERT_TRUE (bounds.has_value());
    EXPECT_LE (bounds->getWidth(), 3);
    EXPECT_LE (bounds->getHeight(), 3);
    EXPECT_NEAR (bounds->toFloat().getCentreX(), 111.5f, 1.0f);
}

TEST_F (Vectorscope, RepaintingTheAreaAFrameChangesGivesTheWholePicture)
{
    // Music that wanders, and a cloud that jumps across the view at once,
    // where the dots left behind lie far from the new ones.
    SoundFieldSignals::MusicLike music;
    struct Case
    {
        const char* name;
        std::function<SoundFieldSignals::Pair (int frame, int i)> pair;
    };
    const Case cases[] {
        { "music", [&] (int, int)
          { return music.next(); } },
        { "left, then right", [] (int frame, int i)
          { return tone (77 * frame + i, 0.5f, frame < 2 ? 1.0f : 0.0f, frame < 2 ? 0.0f : 1.0f); } },
    };
    const auto anyDotInk = [] (juce::Colour c)
    { return c.getAlpha() > 0 && c.getBlue() > c.getGreen() + 8; };

    for (const auto side : { 223, 486 })
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.name) + " at " + juce::String (side));
            scope.setSize (side, side);
            scope.setEnabled (false);
            scope.setEnabled (true);
            feed (VectorscopeComponent::numPoints, [&] (int i)
                  { return c.pair (0, i); });
            auto shown = picture();

            for (auto frame = 1; frame < 5; ++frame)
            {
                // At the jump the whole history is replaced: every dot moves at once.
                feed (frame == 2 ? VectorscopeComponent::numPoints : 77, [&] (int i)
                      { return c.pair (frame, i); });
                const auto area = scope.advanceFrame();
                const auto whole = ImageProbe::snapshot (scope);
                ASSERT_FALSE (area.isEmpty());

                for (const auto* image : std::initializer_list<const juce::Image*> { &shown, &whole })
                {
                    const auto ink = ImageProbe::inkBounds (*image, image->getBounds(), anyDotInk);
                    ASSERT_TRUE (ink.has_value());
                    EXPECT_TRUE (area.contains (*ink)) << ink->toString() << " outside " << area.toString();
                }

                // As the window does: what lies behind is drawn anew first.
                shown.clear (area);
                {
                    juce::Graphics g (shown);
                    g.reduceClipRegion (area);
                    scope.paintEntireComponent (g, true);
                }
                EXPECT_TRUE (ImageProbe::samePixels (shown, whole));
            }

            // Nothing fed, nothing to draw.
            EXPECT_TRUE (scope.advanceFrame().isEmpty());
        }
}

TEST (VectorscopeContainer, LaysItselfOutFromItsHeight)
{
    // The editor's smallest and largest sizes.
    struct Case
    {
        int width, height, side;
    };
    for (const auto& c : { Case { 273, 283, 223 }, Case { 554, 546, 486 } })
    {
        SCOPED_TRACE (c.height);
        VectorscopeContainer container;
        container.setSize (c.width, c.height);

        EXPECT_EQ (container.getWidth(), c.height - 10);
        EXPECT_EQ (container.scope.getBounds(), juce::Rectangle<int> (0, 0, c.side, c.side));
        EXPECT_EQ (container.polarityLine.getBounds(), juce::Rectangle<int> (c.height - 50, 0, 40, c.side));
        EXPECT_EQ (container.balance.getBounds(), juce::Rectangle<int> (0, c.height - 50, c.side, 30));
        EXPECT_EQ (container.title.getBounds(), juce::Rectangle<int> (0, c.height - 20, c.side, 20));
        EXPECT_EQ (container.title.getText(), "Lissajous");
    }
}

TEST (VectorscopeContainer, MovesTheEstimatesIntoItsIndicators)
{
    VectorscopeContainer container;
    container.setSize (273, 283);
    container.scope.setEnabled (true);

    for (int i = 0; i < 2000; ++i)
    {
        const auto pair = tone (i, 0.5f, 1.0f, 0.0f);
        container.scope.pushSample (pair.left, pair.right);
    }
    for (int i = 0; i < 100; ++i)
        container.updateIndicators();

    EXPECT_EQ (container.polarityLine.value, container.scope.getCorrelation());
    EXPECT_NEAR (container.balance.value, -1.0f, 0.01f);

    // The balance dot sits at the "L" end of the bar.
    const auto image = ImageProbe::snapshot (container.balance);
    const auto dot = ImageProbe::inkBounds (image, image.getBounds(), SoundFieldInk::isDot);
    ASSERT_TRUE (dot.has_value());
    EXPECT_NEAR (dot->toFloat().getCentreX(), 0.0f, 2.0f);

    // Once the scope is stopped the levels are 0 and the balance decays.
    container.scope.setEnabled (false);
    container.updateIndicators();
    EXPECT_NEAR (container.balance.value, -0.85f, 0.01f);
}
