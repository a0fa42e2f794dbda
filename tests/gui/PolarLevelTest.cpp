#include "../common/SoundFieldSignals.h"
#include "SoundFieldInk.h"
#include "displays/BalanceBar.h"
#include "displays/PolarLevelContainer.h"
#include "displays/PolarSampleBalance.h"

#include <gtest/gtest.h>

namespace
{
using SoundFieldSignals::tone;
constexpr int centreGroup = 0, negativeGroup = 1, positiveGroup = 2;

class PolarLevel : public ::testing::Test
{
protected:
    PolarLevel()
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

    /** The next frame, as the view's timer moves it on, and its picture. */
    juce::Image paint()
    {
        view.nextFrame();
        return ImageProbe::snapshot (view);
    }

    /** Bins of a group whose envelope is above 0.001. */
    std::vector<int> litBins (int group) const
    {
        std::vector<int> bins;
        for (int bin = 0; bin < 180; ++bin)
            if (view.envelopeAt (group, bin) > 0.001f)
                bins.push_back (bin);
        return bins;
    }

    PolarLevelComponent view;
    const PolarGeometry::Frame frame = PolarGeometry::frameFor (423.0f, 223.0f);
};
}

TEST_F (PolarLevel, EachDirectionFillsItsBinOfItsGroup)
{
    // A frame takes the loudest pair per bin into that bin's group
    // envelope, then decays it by 1 %. A pair and its negation land in
    // the same bin.
    struct Case
    {
        const char* name;
        float left, right;
        int group, bin;
        float magnitude;
    };
    const Case cases[] {
        { "mono", 0.5f, 0.5f, centreGroup, 90, 0.5f },
        { "mostly left", 0.6f, 0.2f, centreGroup, 63, 0.4472f },
        { "wide right", -0.1f, 0.5f, positiveGroup, 146, 0.3606f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        restart();
        for (int i = 0; i < 512; ++i)
            i % 2 == 0 ? push (c.left, c.right) : push (-c.left, -c.right);
        paint();

        for (const auto group : { centreGroup, negativeGroup, positiveGroup })
            EXPECT_EQ (litBins (group), group == c.group ? std::vector<int> { c.bin } : std::vector<int> {});
        EXPECT_NEAR (view.envelopeAt (c.group, c.bin), 0.99f * c.magnitude, 1.0e-4f);
    }
}

TEST_F (PolarLevel, EnvelopesDecayByOnePercentPerFrameOnceThePairsAreGone)
{
    push (0.5f, 0.5f, 512);
    paint();
    push (0.0f, 0.0f, 512);
    for (int n = 0; n < 99; ++n)
        paint();
    EXPECT_NEAR (view.envelopeAt (centreGroup, 90), 0.5f * std::pow (0.99f, 100.0f), 1.0e-5f);

    // With no spokes left, the envelope's outline still runs from the
    // centre up to it, and no further.
    const auto reach = 0.5f * std::pow (0.99f, 101.0f) * frame.radius;
    const auto outline = ImageProbe::inkBounds (paint(), view.getLocalBounds(), SoundFieldInk::isDot);
    ASSERT_TRUE (outline.has_value());
    EXPECT_NEAR ((float) outline->getY(), frame.centre.y - reach, 1.5f);
    EXPECT_NEAR (outline->toFloat().getCentreX(), frame.centre.x, 1.5f);
    EXPECT_LE (outline->getWidth(), 4);

    // Below 0.001 an envelope is no longer drawn.
    for (int n = 0; n < 600; ++n)
        paint();
    EXPECT_FALSE (ImageProbe::inkBounds (paint(), view.getLocalBounds(), SoundFieldInk::isDot).has_value());
}

TEST_F (PolarLevel, DrawsMonoStraightUpAndOneChannelTowardsItsSide)
{
    struct Case
    {
        const char* name;
        float leftGain, rightGain;
        float dx, dy;
    };
    const Case cases[] {
        { "mono", 1.0f, 1.0f, 0.0f, -1.0f },
        { "left only", 1.0f, 0.0f, -1.0f, -1.0f },
        { "right only", 0.0f, 1.0f, 1.0f, -1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        restart();
        for (int i = 0; i < 512; ++i)
        {
            const auto pair = tone (i, 0.9f, c.leftGain, c.rightGain);
            view.pushSample (pair.left, pair.right);
        }

        // The level line is the opaque ink: along the direction from the
        // centre, and nowhere on the other side.
        const auto lines = SoundFieldInk::pixelsOf (paint(), [] (juce::Colour colour)
                                                    { return SoundFieldInk::isDot (colour) && colour.getAlpha() > 0x90; });
        ASSERT_FALSE (lines.empty());
        EXPECT_LE (SoundFieldInk::farthestFromLine (lines, frame.centre, c.dx, c.dy), 2.5f);
        for (const auto& p : lines)
            ASSERT_GE ((p.x - frame.centre.x) * c.dx + (p.y - frame.centre.y) * c.dy, -3.0f) << p.toString();
    }
}

TEST_F (PolarLevel, RepaintingTheAreaToRefreshGivesTheWholePicture)
{
    // As the window does: each frame, what lies behind the area to refresh
    // is drawn anew and the view painted inside it only. The picture is
    // the same as one painted whole. Loud music that
    // reaches past the view, quieter music (the frame before drew farther
    // out than this one), silence, then a tone to the left.
    struct Stretch
    {
        const char* name;
        float gain;
        bool leftOnly;
        int frames;
    };
    const Stretch stretches[] { { "loud", 1.0f, false, 6 }, { "quiet", 0.2f, false, 6 }, { "silence", 0.0f, false, 4 }, { "left", 0.5f, true, 4 } };

    // Drawing its own backdrop, the view gives exactly the same picture.
    for (const auto withBackdrop : { false, true })
    {
        SCOPED_TRACE (withBackdrop ? "backdrop" : "transparent");
        restart();
        view.setBackdrop (withBackdrop ? ImageProbe::gradient (423, 223) : juce::Image());
        ASSERT_EQ (view.isOpaque(), withBackdrop);
        SoundFieldSignals::MusicLike music;
        auto image = paint();

        for (const auto& stretch : stretches)
            for (int n = 0; n < stretch.frames; ++n)
            {
                SCOPED_TRACE (juce::String (stretch.name) + " " + juce::String (n));
                for (int i = 0; i < 77; ++i)
                {
                    const auto pair = music.next();
                    push (stretch.gain * pair.left, stretch.leftOnly ? 0.0f : stretch.gain * pair.right);
                }

                const auto area = view.advanceFrame();
                ASSERT_FALSE (area.isEmpty());

                const auto before = image;
                image = ImageProbe::repaintedWithin (before, area, [&] (juce::Graphics& g)
                                                     { view.paintEntireComponent (g, true); });
                const auto whole = ImageProbe::snapshot (view);

                // Nothing changed outside the area, and inside it the
                // picture is the whole one: exactly when the view draws its
                // own backdrop. Transparent, the framework shades an arc of
                // the grid cut by a clip a level or two otherwise (and
                // earlier repaints left such shades outside the area),
                // where the faintest missing spoke would be a dozen.
                const auto tolerance = withBackdrop ? 0 : 3;
                const auto patched = ImageProbe::repaintedWithin (before, area, [&] (juce::Graphics& g)
                                                                  { g.drawImageAt (whole, 0, 0); });
                ASSERT_LE (ImageProbe::largestDifference (patched, whole), tolerance);
                ASSERT_LE (ImageProbe::largestDifference (image, whole), tolerance);
            }
    }
}

TEST_F (PolarLevel, ASilentViewStopsRepaintingOnceItsFrameIsEmpty)
{
    SoundFieldSignals::MusicLike music;
    for (int i = 0; i < 512; ++i)
    {
        const auto pair = music.next();
        push (pair.left, pair.right);
    }
    view.nextFrame();
    ASSERT_FALSE (view.getAreaToRefresh().isEmpty());
    push (0.0f, 0.0f, 512);

    // Whatever fades out, a silent view comes to rest within seconds of
    // frames, and stays there with nothing on its grid.
    int frames = 0;
    while (frames < 2000 && ! view.getAreaToRefresh().isEmpty())
    {
        view.nextFrame();
        ++frames;
    }
    EXPECT_LT (frames, 2000);
    for (int n = 0; n < 10; ++n)
    {
        view.nextFrame();
        EXPECT_TRUE (view.getAreaToRefresh().isEmpty());
    }
    EXPECT_FALSE (ImageProbe::inkBounds (ImageProbe::snapshot (view), view.getLocalBounds(), SoundFieldInk::isDot).has_value());
}

TEST_F (PolarLevel, LevelsRiseFastAndFallSlowly)
{
    // Silence reads -60 dB; the smoothed level starts at 0 and falls with
    // the 1.7 s release per pair, then rises with the 10 ms attack.
    push (0.0f, 0.0f);
    EXPECT_NEAR (view.getSmoothedDbLeft(), -60.0 * 0.009756019799105897, 1.0e-4);
    push (0.0f, 0.0f, 999);
    EXPECT_NEAR (view.getSmoothedDbLeft(), -60.0 * (1.0 - std::pow (1.0 - 0.009756019799105897, 1000.0)), 1.0e-3);

    const auto before = (double) view.getSmoothedDbRight();
    push (0.0f, 0.5f);
    const auto target = 20.0 * std::log10 (0.5);
    EXPECT_NEAR (view.getSmoothedDbRight(), before + 0.8111243971624381 * (target - before), 1.0e-3);

    // Levels above +6 dB read +6.
    push (0.0f, 100.0f, 200);
    EXPECT_NEAR (view.getSmoothedDbRight(), 6.0f, 1.0e-3f);
}

TEST_F (PolarLevel, AutoGainHoldsTheLevelsAndScalesThePairs)
{
    push (0.5f, 0.5f, 2000);
    const auto held = view.getSmoothedDbLeft();
    EXPECT_NEAR (held, 20.0f * std::log10 (0.5f), 0.01f);

    view.autoGain = true;
    push (0.0f, 0.0f, 500);
    EXPECT_NEAR (view.getSmoothedDbLeft(), held, 0.01f);

    // Pairs scaled by their RMS: 0.5 * 0.5 straight up.
    restart();
    push (0.5f, 0.5f, 512);
    paint();
    EXPECT_NEAR (view.envelopeAt (centreGroup, 90), 0.99f * 0.25f, 1.0e-4f);
}

TEST_F (PolarLevel, IgnoresPairsThatAreNotNumbers)
{
    push (0.5f, 0.5f, 600);
    const auto correlation = view.getCorrelation();
    push (std::numeric_limits<float>::quiet_NaN(), 0.5f, 10);
    push (0.5f, std::numeric_limits<float>::quiet_NaN(), 10);
    EXPECT_EQ (view.getCorrelation(), correlation);
    paint();
    EXPECT_NEAR (view.envelopeAt (centreGroup, 90), 0.99f * 0.5f, 1.0e-4f);
}

TEST (PolarLevelContainer, LayoutAndIndicators)
{
    PolarLevelContainer container;
    container.setSize (554, 546);
    EXPECT_EQ (container.getWidth(), 973);
    EXPECT_EQ (container.polarLevel.getBounds(), juce::Rectangle<int> (0, 0, 923, 486));
    EXPECT_EQ (container.polarityLine.getBounds(), juce::Rectangle<int> (933, 0, 40, 486));
    EXPECT_EQ (container.balance.getBounds(), juce::Rectangle<int> (0, 496, 923, 30));
    EXPECT_EQ (container.title.getText(), "Polar Level");

    // Left only pulls the balance to the left; stopped, it drifts back.
    container.polarLevel.setEnabled (true);
    for (int i = 0; i < 2000; ++i)
        container.polarLevel.pushSample (0.5f, 0.0f);
    for (int i = 0; i < 100; ++i)
        container.updateIndicators();
    EXPECT_NEAR (container.balance.value, -0.996f, 0.001f);
    EXPECT_EQ (container.polarityLine.value, container.polarLevel.getCorrelation());

    container.polarLevel.setEnabled (false);
    container.updateIndicators();
    EXPECT_NEAR (container.balance.value, 0.85f * -0.996f, 0.001f);
}

namespace
{
template <typename Bar>
void expectRepaintsOnlyWhereTheDotWasAndGoes()
{
    Bar balance;
    balance.setSize (423, 30);
    const auto start = 0.05f * 423.0f, length = 0.9f * 423.0f;
    auto image = ImageProbe::snapshot (balance);

    // From the centre (no dot) to the left, further left, the same place,
    // then back to the centre.
    for (const auto value : { -0.5f, -0.6f, -0.6f, 0.0f })
    {
        SCOPED_TRACE (value);
        const auto before = BalanceBar::dotBounds (start, length, balance.value);
        balance.value = value;
        const auto area = balance.moveDot();
        const auto after = BalanceBar::dotBounds (start, length, value);

        if (before == after)
        {
            EXPECT_TRUE (area.isEmpty());
            continue;
        }
        EXPECT_TRUE (area.toFloat().contains (before.getUnion (after)));
        EXPECT_LT (area.getWidth(), 40);

        image.clear (area);
        {
            juce::Graphics g (image);
            g.reduceClipRegion (area);
            balance.paintEntireComponent (g, true);
        }
        const auto violet = [] (juce::Colour c)
        { return c.getAlpha() > 0x40 && c.getBlue() > c.getGreen() + 40; };
        EXPECT_EQ (ImageProbe::inkBounds (image, balance.getLocalBounds(), violet), ImageProbe::inkBounds (ImageProbe::snapshot (balance), balance.getLocalBounds(), violet));
    }
}
}

TEST (BalanceBars, RepaintOnlyWhereTheirDotWasAndGoes)
{
    {
        SCOPED_TRACE ("polar level");
        expectRepaintsOnlyWhereTheDotWasAndGoes<PolarLevelBalance>();
    }
    {
        SCOPED_TRACE ("polar sample");
        expectRepaintsOnlyWhereTheDotWasAndGoes<PolarSampleBalance>();
    }
}
