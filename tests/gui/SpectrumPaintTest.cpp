/*
 * Pixel tests of the spectrum analyser's drawing: the level and frequency grids with their labels,
 * the fill under each channel's curve, partial repaints, the range selector's chevron and its
 * popup menu, plus an optional dump of pictures for a person to review. The helper functions
 * restate the component's layout: the plot starts 35 px from the top and is height - 65 px tall,
 * and the frequency axis runs 50 px in over width - 60 px across three decades. Each test paints
 * through ImageProbe and compares the pixels found against positions from these formulas.
 * chooseFloor notifies synchronously, so a new floor takes effect before the next snapshot.
 */
#include "ImageProbe.h"
#include "SpectrumFeed.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// The spectrum's bounds in the smallest and the largest editor window.
constexpr int smallWidth = 493, smallHeight = 303;
constexpr int largeWidth = 959, largeHeight = 566;

// Maps 0 dB to y = 35 and the floor to y = height - 30. With height 303 and a floor of -40 dB, -20
// dB gives 20 * -238 / 40 + 238 + 35 = 154.
float yOfLevel (float decibels, float floorDb, int height)
{
    const auto plotHeight = (float) height - 65.0f;
    return (decibels - floorDb) * -plotHeight / -floorDb + plotHeight + 35.0f;
}

int xOfFrequency (double hz, int width)
{
    // Maps 20 Hz to x = 50 and 20 kHz to width - 10, truncated. At width 493, 150 Hz gives
    // log10(7.5) / 3 * 433 + 50 = 176.3, so x = 176.
    return (int) (std::log10 (hz / 20.0) / 3.0 * (width - 60) + 50.0);
}

// Grid ink is fairly opaque with red and blue within 8 of each other. Label ink needs high alpha
// and bright red and green.
bool isGridInk (juce::Colour c) { return c.getAlpha() > 0x50 && std::abs (c.getRed() - c.getBlue()) < 8; }
bool isLabelInk (juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 0xA0 && c.getGreen() > 0xA0; }

void showOnly (FFTComponent& spectrum, int channel)
{
    // Only the chosen channel's pill is left on, and the change is made without notifying
    // listeners.
    for (int c = 0; c < SpectrumAnalysis::numChannels; ++c)
        spectrum.channelButtons[(std::size_t) c].setToggleState (c == channel, juce::dontSendNotification);
}

void chooseFloor (FFTComponent& spectrum, int rangeId)
{
    // A synchronous notification makes the component take the new range before this returns.
    spectrum.rangeBox.setSelectedId (rangeId, juce::sendNotificationSync);
}
}

TEST (SpectrumPaint, LevelGridFollowsTheRangeBox)
{
    FFTComponent spectrum;
    spectrum.setSize (smallWidth, smallHeight);

    // Between the 100 Hz and 200 Hz lines.
    const auto column = xOfFrequency (150.0, smallWidth);

    // Range ids 1 to 5 select floors from -20 dB down to -100 dB in 20 dB steps.
    for (const auto& [rangeId, floorDb] : { std::pair { 1, -20.0f }, { 2, -40.0f }, { 3, -60.0f }, { 4, -80.0f }, { 5, -100.0f } })
    {
        SCOPED_TRACE (floorDb);
        chooseFloor (spectrum, rangeId);
        const auto image = ImageProbe::snapshot (spectrum);

        std::set<int> expectedRows;
        // There is a line and a label every 20 dB from 0 down to the floor; a -60 dB floor expects
        // four rows, at 0, -20, -40 and -60.
        for (auto level = 0.0f; level >= floorDb; level -= 20.0f)
        {
            const auto y = (int) yOfLevel (level, floorDb, smallHeight);
            expectedRows.insert (y);
            // Each label is searched for in a 40 x 20 box at the left edge, centred on its row.
            EXPECT_TRUE (ImageProbe::inkBounds (image, { 5, y - 10, 40, 20 }, isLabelInk).has_value()) << "label " << level;
        }

        std::set<int> rows;
        // The scan runs from y = 30 to height - 26, which takes in both the top line at 35 and the
        // floor line at height - 30.
        for (auto y = 30; y < smallHeight - 25; ++y)
            if (isGridInk (image.getPixelAt (column, y)))
                rows.insert (y);

        // The sets must match exactly, so an extra grid row fails as well as a missing one.
        EXPECT_EQ (rows, expectedRows);
    }
}

TEST (SpectrumPaint, FrequencyGridHasItsLinesAndLabels)
{
    for (const auto& [width, height] : { std::pair { smallWidth, smallHeight }, { largeWidth, largeHeight } })
    {
        SCOPED_TRACE (width);
        FFTComponent spectrum;
        spectrum.setSize (width, height);
        const auto image = ImageProbe::snapshot (spectrum);

        // A row between the -80 and -100 dB lines.
        const auto row = (int) yOfLevel (-90.0f, -100.0f, height);
        std::set<int> expectedColumns, columns;

        for (const auto hz : { 20, 50, 100, 200, 500, 1000, 5000, 10000, 20000 })
        {
            const auto x = xOfFrequency (hz, width);
            expectedColumns.insert (x);
            // Frequency labels are looked for in a 30 x 20 box centred on each line, in the strip
            // 25 px above the bottom.
            EXPECT_TRUE (ImageProbe::inkBounds (image, { x - 15, height - 25, 30, 20 }, isLabelInk).has_value()) << hz;
        }

        // The scan starts at x = 45 so that the 20 Hz line at x = 50 is included; any pixel with
        // alpha over 0x30 counts.
        for (auto x = 45; x < width; ++x)
            if (image.getPixelAt (x, row).getAlpha() > 0x30)
                columns.insert (x);

        EXPECT_EQ (columns, expectedColumns);
    }
}

TEST (SpectrumPaint, CurveShowsOnlyForChannelsWhosePillIsOn)
{
    SpectrumFeed feed;
    auto& spectrum = feed.spectrum;
    spectrum.setSize (smallWidth, smallHeight);
    // Only the left channel gets noise, so the right channel alone stays silent, and 20 frames let
    // the curves settle.
    feed.feedFrames (20, Signals::noise (0.5f, 0.0f));

    const auto backing = juce::Colour (0xFF060010).withAlpha ((juce::uint8) 0x1A);
    // This point, at 150 Hz and -90 dB with the -100 dB floor, lies below every curve fed by the
    // noise.
    const juce::Point<int> underTheCurves { xOfFrequency (150.0, smallWidth), (int) yOfLevel (-90.0f, -100.0f, smallHeight) };

    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
    {
        SCOPED_TRACE (SpectrumChannels::all[(std::size_t) channel].name);
        showOnly (spectrum, channel);
        chooseFloor (spectrum, 5);
        const auto image = ImageProbe::snapshot (spectrum);

        // Only the right channel is silent; every other curve fills the plot
        // from its line down in its own colour.
        const auto colour = juce::Colour (SpectrumChannels::all[(std::size_t) channel].colour);
        // The expected pixel is blended from the same layers in a 1 x 1 image, so the compositing
        // matches what the component draws.
        const auto expected = ImageProbe::draw (1, 1, [&] (juce::Graphics& g)
                                                {
            g.fillAll (backing);
            if (channel != SpectrumAnalysis::right)
                g.fillAll (colour.withAlpha ((juce::uint8) 0x4C)); });

        EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (underTheCurves.x, underTheCurves.y), expected.getPixelAt (0, 0)));

        // With the floor at -20 dB nothing leaks below the plot.
        chooseFloor (spectrum, 1);
        const auto clipped = ImageProbe::snapshot (spectrum);
        // height - 28 is 2 px below the plot's bottom edge at height - 30; with a -20 dB floor the
        // fills have to be clipped there.
        EXPECT_TRUE (ImageProbe::sameColour (clipped.getPixelAt (underTheCurves.x, smallHeight - 28), backing));
    }
}

TEST (SpectrumPaint, RepaintingWhatANewFrameChangesGivesTheWholePicture)
{
    // Noise that turns much quieter after two frames, so that the curves
    // leave their rows for others in every band.
    for (const auto& [width, height] : { std::pair { smallWidth, smallHeight }, { largeWidth, largeHeight } })
        for (const auto size : { 2048, 16384 })
        {
            SCOPED_TRACE (juce::String (size) + " at " + juce::String (width));
            // Each case pairs one window size with one FFT size, 2048 or 16384.
            SpectrumFeed feed (size);
            auto& spectrum = feed.spectrum;
            spectrum.setSize (width, height);
            // Every pill is on, so each curve's changes have to fall inside the reported areas.
            for (auto& button : spectrum.channelButtons)
                button.setToggleState (true, juce::dontSendNotification);

            const auto loud = Signals::noise (0.3f, 0.05f), quiet = Signals::noise (0.01f, 0.002f);
            // Ten frames settle the curves before the reference picture is taken.
            feed.feedFrames (10, loud);
            auto image = ImageProbe::snapshot (spectrum);

            for (auto frame = 0; frame < 4; ++frame)
            {
                // Frames 0 and 1 stay loud, and frames 2 and 3 switch to the quiet noise.
                feed.feedFrames (1, frame < 2 ? loud : quiet);
                const auto areas = spectrum.getAreaToRefresh();
                // An empty area would mean a new frame changed nothing, and the repaint comparison
                // below would then prove nothing.
                ASSERT_FALSE (areas.isEmpty());

                // As the window does: what lies behind is drawn anew first.
                for (const auto& area : areas)
                    image.clear (area);
                {
                    juce::Graphics g (image);
                    g.reduceClipRegion (areas);
                    // The clip region limits painting to the reported areas, which is how a window
                    // repaints only what is dirty.
                    spectrum.paintEntireComponent (g, true);
                }

                // The patched image must match a full repaint pixel for pixel.
                EXPECT_TRUE (ImageProbe::samePixels (image, ImageProbe::snapshot (spectrum)));
            }
        }
}

// Writes the analyser's pictures for a person to look at, when
// SORVANE_SPECTRUM_PICTURES names a folder.
TEST (SpectrumPaint, PicturesForReview)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SORVANE_SPECTRUM_PICTURES", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "set SORVANE_SPECTRUM_PICTURES to write them";

    // The mix sums a 1 kHz tone, a 120 Hz hum and noise, channel by channel.
    const auto music = [tone = Signals::sine (1000.0, 48000.0, 0.3f, 0.05f), hum = Signals::sine (120.0, 48000.0, 0.1f, 0.2f), hiss = Signals::noise (0.02f, 0.05f)] (int n)
    {
        const auto a = tone (n), b = hum (n), c = hiss (n);
        return std::pair { a.first + b.first + c.first, a.second + b.second + c.second };
    };

    for (const auto size : { 2048, 16384 })
        for (const auto& [width, height] : { std::pair { smallWidth, smallHeight }, { largeWidth, largeHeight } })
            for (const auto allCurves : { false, true })
            {
                SpectrumFeed feed (size);
                // These use 2.0 rather than SpectrumFeed's 1.0; in the averaging table 2.0 is 0.1
                // s.
                feed.spectrum.parameterChanged ("fft_averaging", 2.0f);
                feed.spectrum.parameterChanged ("fft_attack", 2.0f);
                feed.spectrum.parameterChanged ("fft_release", 2.0f);
                feed.spectrum.setSize (width, height);
                for (int c = 0; c < SpectrumAnalysis::numChannels; ++c)
                    feed.spectrum.channelButtons[(std::size_t) c].setToggleState (allCurves || c == SpectrumAnalysis::mid || c == SpectrumAnalysis::side, juce::dontSendNotification);
                feed.feedFrames (60, music);

                // On the editor's dark background, as a person sees it.
                const auto image = ImageProbe::draw (width, height, [&] (juce::Graphics& g)
                                                     {
                    g.fillAll (juce::Colour (0xFF101018));
                    feed.spectrum.paintEntireComponent (g, true); });

                // For example "2048-493x303-default.png", written with the prefix "spectrum-".
                const auto name = juce::String (size) + "-" + juce::String (width) + "x" + juce::String (height) + (allCurves ? "-all" : "-default") + ".png";
                juce::FileOutputStream out (juce::File (folder).getChildFile ("spectrum-" + name));
                // A juce::FileOutputStream opens an existing file at its end, so it is rewound and
                // truncated to overwrite it.
                out.setPosition (0);
                out.truncate();
                ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
            }
}

TEST (SpectrumPaint, RangeSelectorShowsOnlyAChevron)
{
    FFTComponent spectrum;
    spectrum.setSize (smallWidth, smallHeight);
    auto& box = spectrum.rangeBox;
    const auto image = ImageProbe::snapshot (box);
    const auto w = (float) box.getWidth(), h = (float) box.getHeight();

    // The chevron's arms run from 0.35 of the height down to its tip at
    // 0.65, in the middle; the item's text is not drawn.
    const auto chevron = ImageProbe::inkBounds (image, box.getLocalBounds(), isLabelInk);
    ASSERT_TRUE (chevron.has_value());
    EXPECT_NEAR (chevron->toFloat().getCentreX(), 0.5f * w, 1.0f);
    // The tolerances leave about a pixel for the stroke beyond the chevron's end points.
    EXPECT_NEAR ((float) chevron->getY(), 0.35f * h - 1.0f, 1.0f);
    EXPECT_NEAR ((float) chevron->getBottom(), 0.65f * h + 1.0f, 1.5f);
    EXPECT_NEAR ((float) chevron->getWidth(), 0.64f * w, 2.0f);
}

TEST (SpectrumPaint, RangeMenuIsWhiteOnBlack)
{
    ArrowOnlyComboBoxLookAndFeel lookAndFeel;
    const auto grey = juce::Colour (0xFF999999);

    const auto background = ImageProbe::draw (120, 60, [&] (juce::Graphics& g)
                                              { lookAndFeel.drawPopupMenuBackground (g, 120, 60); });
    // The outer pixel at x = 0 is the grey border, and the middle is black.
    EXPECT_TRUE (ImageProbe::sameColour (background.getPixelAt (0, 30), grey));
    EXPECT_TRUE (ImageProbe::sameColour (background.getPixelAt (60, 30), juce::Colours::black));

    const struct
    {
        bool separator, highlighted;
        juce::Colour middle; // at the item's left end, away from the text
    } cases[] { { false, false, juce::Colours::transparentBlack }, { false, true, grey }, { true, false, grey } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.separator ? "separator " : "") + (c.highlighted ? "highlighted" : ""));
        const juce::Rectangle<int> area { 0, 0, 120, 24 };
        const auto item = ImageProbe::draw (120, 24, [&] (juce::Graphics& g)
                                            { lookAndFeel.drawPopupMenuItem (g, area, c.separator, true, c.highlighted, false, false, "-60 dB", {}, nullptr, nullptr); });

        EXPECT_TRUE (ImageProbe::sameColour (item.getPixelAt (6, 11), c.middle));
        const auto text = ImageProbe::inkBounds (item, area, isLabelInk);
        // A separator draws no text, and any other item's text must start at least 10 px in from
        // the left.
        EXPECT_EQ (text.has_value(), ! c.separator);
        if (text)
        {
            EXPECT_GE (text->getX(), 10);
        }
    }
}
