#include "../common/SoundFieldSignals.h"
#include "SoundFieldInk.h"
#include "displays/PolarSampleContainer.h"
#include "processor/SorvanePluginPluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
using SoundFieldSignals::tone;
constexpr auto pi = juce::MathConstants<float>::pi;

class PolarSample : public ::testing::Test
{
protected:
    PolarSample()
    {
        view.setSize (423, 223);
        view.setEnabled (true);
    }

    void restart()
    {
        view.setEnabled (false);
        view.setEnabled (true);
    }

    void push (float left, float right, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            view.pushSample (left, right);
    }

    void setParty (bool on) { view.partyButton.setToggleState (on, juce::sendNotificationSync); }

    size_t particleCount() const { return view.getParticles().getParticles().size(); }

    PolarSampleComponent view;
    const PolarGeometry::Frame frame = PolarGeometry::frameFor (423.0f, 223.0f);
};
}

TEST_F (PolarSample, DotsPointWhereTheSignalSits)
{
    // Mono straight up from the centre, each channel alone on its upper
    // diagonal, opposite polarity along the baseline; never below it.
    struct Case
    {
        const char* name;
        float leftGain, rightGain, angle;
    };
    const Case cases[] {
        { "mono", 1.0f, 1.0f, pi / 2 },
        { "left only", 1.0f, 0.0f, 3 * pi / 4 },
        { "right only", 0.0f, 1.0f, pi / 4 },
        { "left against right", 1.0f, -1.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        restart();
        for (int i = 0; i < 2048; ++i)
        {
            const auto pair = tone (i, 0.6f, c.leftGain, c.rightGain);
            view.pushSample (pair.left, pair.right);
        }

        const auto ink = SoundFieldInk::pixelsOf (ImageProbe::snapshot (view));
        ASSERT_GT (ink.size(), 50u);
        EXPECT_LE (SoundFieldInk::farthestFromLine (ink, frame.centre, std::cos (c.angle), -std::sin (c.angle)), 2.0f);

        auto reach = 0.0f;
        for (const auto& p : ink)
        {
            ASSERT_LE (p.y, frame.centre.y + 2.0f);
            reach = std::max (reach, p.getDistanceFrom (frame.centre));
        }
        EXPECT_GT (reach, 0.4f * frame.radius);
    }
}

TEST_F (PolarSample, NegativeMidIsDrawnInTheAccentColour)
{
    const std::tuple<float, bool, bool> cases[] { { 0.5f, true, false }, { -0.5f, false, true } };
    for (const auto& [level, violet, magenta] : cases)
    {
        SCOPED_TRACE (level);
        restart();
        push (level, level, 2048);
        const auto image = ImageProbe::snapshot (view);
        EXPECT_EQ (! SoundFieldInk::pixelsOf (image, SoundFieldInk::isViolet).empty(), violet);
        EXPECT_EQ (! SoundFieldInk::pixelsOf (image, SoundFieldInk::isMagenta).empty(), magenta);
    }
}

TEST_F (PolarSample, DotsStayInsideTheHalfCircle)
{
    juce::Random random (3);
    for (int i = 0; i < 2048; ++i)
        view.pushSample (4.0f * random.nextFloat() - 2.0f, 4.0f * random.nextFloat() - 2.0f);

    for (const auto& p : SoundFieldInk::pixelsOf (ImageProbe::snapshot (view)))
    {
        ASSERT_LE (p.getDistanceFrom (frame.centre), frame.radius + 2.0f) << p.toString();
        ASSERT_LE (p.y, frame.centre.y + 2.0f) << p.toString();
    }
}

TEST_F (PolarSample, SparksAreBornFromRecentLoudDots)
{
    // A dot bears a spark on each tick while it is at most 9 pushes and
    // ticks old and reaches past 0.7 of the radius before capping.
    struct Case
    {
        const char* name;
        float level;
        int born;
    };
    const Case cases[] {
        { "loud", 0.6f, 8 },
        { "just past 0.7", 0.5f, 8 },
        { "just inside 0.7", 0.49f, 0 },
        { "beyond full scale", 1.0f, 8 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        restart();
        push (c.level, c.level);

        // Pushed once, aged 1; each tick ages it by one more.
        std::vector<size_t> counts;
        for (int tick = 0; tick < 12; ++tick)
        {
            view.animate();
            counts.push_back (particleCount());
        }
        EXPECT_EQ (counts[7], (size_t) c.born);
        EXPECT_EQ (counts[11], (size_t) c.born);

        // The sparks outlive the case; let them die out first.
        while (particleCount() > 0)
            view.animate();
    }
}

TEST_F (PolarSample, SparksStartOnTheirDotAndFlyOffForFiftyTicks)
{
    push (0.6f, 0.6f);
    view.animate();
    ASSERT_EQ (particleCount(), 1u);

    // On the dot it flies off from: straight up from the centre, at
    // 0.85 of the radius.
    const auto spark = view.getParticles().getParticles().front();
    EXPECT_NEAR (spark.position.x, frame.centre.x, 1.0e-3f);
    EXPECT_NEAR (spark.position.y, frame.centre.y - 0.8485f * frame.radius, 0.05f);
    EXPECT_EQ (spark.colour, juce::Colour (0xFF5B15B6));
    EXPECT_EQ (spark.life(), 1.0f);

    // Clearing the samples leaves the spark to live out its life.
    view.setEnabled (false);
    for (int tick = 1; tick < 50; ++tick)
        view.animate();
    ASSERT_EQ (particleCount(), 1u);
    const auto old = view.getParticles().getParticles().front();
    EXPECT_NEAR (old.position.getDistanceFrom (spark.position), 49.0f, 1.0e-3f);
    EXPECT_NEAR (old.life(), 0.02f, 1.0e-6f);

    view.animate();
    EXPECT_EQ (particleCount(), 0u);
}

TEST_F (PolarSample, NoMoreThanAHundredSparks)
{
    for (int round = 0; round < 30; ++round)
    {
        push (-0.7f, -0.7f, 10);
        view.animate();
        ASSERT_LE (particleCount(), 100u);
    }
    EXPECT_EQ (particleCount(), 100u);
    EXPECT_EQ (view.getParticles().getParticles().back().colour, juce::Colour (0xFFC315FF));
}

TEST_F (PolarSample, TheWebJoinsOnlyNearbyDotsAndOnlyAtParties)
{
    // Dots alternate between the two upper diagonals at one radius; the
    // web between them crosses the middle only when they are closer than
    // 0.8 of the radius, and only with "Party" on.
    struct Case
    {
        const char* name;
        float radius;
        bool party, webExpected;
    };
    const Case cases[] {
        { "near, party", 0.5f, true, true },
        { "near, no party", 0.5f, false, false },
        { "far, party", 0.9f, true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        restart();
        setParty (c.party);
        for (int i = 0; i < 2048; ++i)
            i % 8 < 4 ? push (c.radius, 0.0f) : push (0.0f, c.radius);

        // Half-way between the diagonals, off the vertical grid line.
        const auto y = frame.centre.y - c.radius * frame.radius * 0.70710677f;
        const auto image = ImageProbe::snapshot (view);
        const auto web = ImageProbe::inkBounds (image, juce::Rectangle<float> (frame.centre.x + 10.0f, y - 2.0f, 20.0f, 4.0f).toNearestInt(), [] (juce::Colour colour)
                                                { return colour.getAlpha() > 0 && colour.getBlue() > colour.getGreen(); });
        EXPECT_EQ (web.has_value(), c.webExpected);
    }
}

TEST_F (PolarSample, FramesRepaintOnlyWhereDotsWereOrWillBe)
{
    // A moderate mix, then silence: each frame asks to repaint an area
    // that holds every pixel that changed since the window last showed
    // the view, and far less than the view;
    // repainting just that area gives the whole frame's picture, exactly
    // when the view draws its own backdrop.
    struct Case
    {
        bool party, backdrop;
    };
    for (const auto c : { Case { false, false }, Case { true, false }, Case { false, true }, Case { true, true } })
    {
        SCOPED_TRACE (juce::String (c.party ? "party" : "no party") + (c.backdrop ? ", backdrop" : ""));
        restart();
        setParty (c.party);
        view.setBackdrop (c.backdrop ? ImageProbe::gradient (423, 223) : juce::Image());
        ASSERT_EQ (view.isOpaque(), c.backdrop);
        SoundFieldSignals::MusicLike music;
        auto before = ImageProbe::snapshot (view);

        for (int frameNumber = 0; frameNumber < 120; ++frameNumber)
        {
            SCOPED_TRACE (frameNumber);
            for (int i = 0; i < 77; ++i)
            {
                const auto pair = music.next();
                frameNumber < 80 ? push (0.4f * pair.left, 0.4f * pair.right) : push (0.0f, 0.0f);

                // Now and then the window repaints a little of the view
                // between two frames, as when the pointer is over "Party".
                if (frameNumber % 10 == 5 && i == 38)
                    before = ImageProbe::repaintedWithin (before, juce::Rectangle<int> (150, 120, 120, 80), [&] (juce::Graphics& g)
                                                          { view.paintEntireComponent (g, false); });
            }

            const auto asked = view.advanceFrame();

            // What the screen shows after repainting only that area...
            const auto partial = ImageProbe::repaintedWithin (before, asked, [&] (juce::Graphics& g)
                                                              { view.paintEntireComponent (g, false); });

            // ... is the whole picture of the frame, and nothing changed
            // outside the area.
            const auto after = ImageProbe::snapshot (view);
            const auto patched = ImageProbe::repaintedWithin (before, asked, [&] (juce::Graphics& g)
                                                              { g.drawImageAt (after, 0, 0); });
            // (Transparent, the framework shades arcs of the grid cut by a
            // clip a level or two otherwise, and dots piled on the grid
            // round in another order: a few levels, where a dot left
            // behind or a missing grid line would be a hundred.)
            const auto tolerance = c.backdrop ? 0 : 12;
            ASSERT_LE (ImageProbe::largestDifference (patched, after), tolerance) << "changed outside the area asked";
            auto askedPixels = 0;
            for (const auto& r : asked)
                askedPixels += r.getWidth() * r.getHeight();
            // (The first frame on a new backdrop repaints all of the view.)
            EXPECT_TRUE (frameNumber == 0 || askedPixels < 423 * 223 / 2) << askedPixels;
            ASSERT_LE (ImageProbe::largestDifference (partial, after), tolerance);
            before = after;
        }

        // Long silent: only the dots resting on the centre.
        EXPECT_LT (view.advanceFrame().getBounds().getWidth(), c.party ? 120 : 10);
    }
}

TEST_F (PolarSample, GivenItsBackdropItIsOpaqueAndShowsItAroundTheGrid)
{
    const auto backdrop = ImageProbe::gradient (423, 223);
    view.setBackdrop (backdrop);
    const auto shown = ImageProbe::snapshot (view);
    const auto transparentGrid = [&]
    {
        PolarSampleComponent bare;
        bare.setSize (423, 223);
        return ImageProbe::snapshot (bare);
    }();

    // Every pixel is the backdrop, with the grid laid over it where the
    // transparent view draws the grid.
    for (int y = 0; y < 223; ++y)
        for (int x = 0; x < 423; ++x)
        {
            const auto pixel = shown.getPixelAt (x, y);
            ASSERT_EQ (pixel.getAlpha(), 255) << x << ", " << y;
            if (transparentGrid.getPixelAt (x, y).getAlpha() == 0)
            {
                ASSERT_EQ (pixel.getARGB(), backdrop.getPixelAt (x, y).getARGB()) << x << ", " << y;
            }
        }
    const auto drawnWhenTransparent = ImageProbe::differingArea (transparentGrid, juce::Image (juce::Image::ARGB, 423, 223, true));
    EXPECT_GT (drawnWhenTransparent.getWidth(), 300);
    EXPECT_EQ (ImageProbe::differingArea (shown, backdrop.convertedToFormat (juce::Image::ARGB)), drawnWhenTransparent);

    // A backdrop of another size, or a new size of the view, leaves it
    // transparent until one of its size comes.
    view.setSize (400, 223);
    EXPECT_FALSE (view.isOpaque());
    view.setBackdrop (ImageProbe::gradient (400, 223));
    EXPECT_TRUE (view.isOpaque());
    view.setBackdrop (backdrop);
    EXPECT_FALSE (view.isOpaque());
}

TEST (PolarSampleParty, TheButtonFollowsItsParameterBothWays)
{
    SorvanePluginAudioProcessor processor;
    PolarSampleComponent view;
    view.partyAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (processor.apvts, "party_mode", view.partyButton);
    auto* parameter = processor.apvts.getParameter ("party_mode");

    EXPECT_FALSE (view.isPartyOn());
    parameter->setValueNotifyingHost (1.0f);
    EXPECT_TRUE (view.partyButton.getToggleState());
    EXPECT_TRUE (view.isPartyOn());

    view.partyButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (view.isPartyOn());
    EXPECT_EQ (parameter->getValue(), 0.0f);

    view.partyAttachment.reset();
}

TEST (PolarSampleContainer, LaysOutTheViewNearlyTwiceAsWideAsHigh)
{
    struct Case
    {
        int width, height, viewWidth;
    };
    for (const auto& c : { Case { 273, 283, 423 }, Case { 554, 546, 923 } })
    {
        SCOPED_TRACE (c.height);
        PolarSampleContainer container;
        container.setSize (c.width, c.height);

        const auto viewHeight = c.height - 60;
        EXPECT_EQ (container.getWidth(), c.viewWidth + 50);
        EXPECT_EQ (container.polarSample.getBounds(), juce::Rectangle<int> (0, 0, c.viewWidth, viewHeight));
        EXPECT_EQ (container.polarityLine.getBounds(), juce::Rectangle<int> (c.viewWidth + 10, 0, 40, viewHeight));
        EXPECT_EQ (container.balance.getBounds(), juce::Rectangle<int> (0, c.height - 50, c.viewWidth, 30));
        EXPECT_EQ (container.title.getBounds(), juce::Rectangle<int> (0, c.height - 20, c.viewWidth, 20));
        EXPECT_EQ (container.title.getText(), "Polar Sample");
    }

    // The party button grows with the view.
    PolarSampleComponent view;
    view.setSize (923, 486);
    EXPECT_EQ (view.partyButton.getBounds(), juce::Rectangle<int> (77, 5, 77, 38));
    view.setSize (150, 100);
    EXPECT_EQ (view.partyButton.getBounds(), juce::Rectangle<int> (35, 5, 32, 16));
}

TEST (PolarSampleContainer, MovesTheEstimatesIntoItsIndicators)
{
    PolarSampleContainer container;
    container.setSize (273, 283);
    container.polarSample.setEnabled (true);

    for (int i = 0; i < 2000; ++i)
    {
        const auto pair = tone (i, 0.5f, 0.0f, 1.0f);
        container.polarSample.pushSample (pair.left, pair.right);
    }
    for (int i = 0; i < 100; ++i)
        container.updateIndicators();

    EXPECT_EQ (container.polarityLine.value, container.polarSample.getCorrelation());
    EXPECT_NEAR (container.balance.value, 1.0f, 0.01f);

    // The bar spans the middle 90 %: the dot sits at its right end.
    const auto image = ImageProbe::snapshot (container.balance);
    const auto dot = ImageProbe::inkBounds (image, image.getBounds(), SoundFieldInk::isDot);
    ASSERT_TRUE (dot.has_value());
    EXPECT_NEAR (dot->toFloat().getCentreX(), 0.95f * 423.0f, 1.0f);
}
