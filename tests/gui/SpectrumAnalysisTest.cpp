/*
 * Tests `SpectrumAnalysis` through `SpectrumFeed`, which feeds frames of a generated signal and
 * reads each channel's display levels. A direct DFT reference checks the calibrated levels of a
 * steady 1 kHz tone on every curve. Other tests check the -100 dB floor, the 0 dB ceiling, a
 * sample-rate change, an FFT size change, a window change, the effect of enabling and disabling,
 * and how release affects the speed of decay.
 */
#include "SpectrumFeed.h"

#include <gtest/gtest.h>

#include <complex>

namespace
{
// Display levels never go below this, and an empty curve sits exactly on it.
constexpr float floorDb = -100.0f;

/** Where a steady frame settles, worked out the plain way: the frame (hop
    samples of the tone, zeros after) under a Hann window scaled by its
    energy, transformed by direct sums, with each display point between its
    two bins. Only for 2048 points, as the default size scales them. */
std::vector<double> referenceLevels (const std::vector<float>& frame, double sampleRate)
{
    constexpr int size = 2048;
    std::vector<double> window (size);
    // A normalised Hann window of 2048 points; its energy sets the gain below.
    juce::dsp::WindowingFunction<double>::fillWindowingTables (window.data(), size, juce::dsp::WindowingFunction<double>::hann, true);

    double energy = 0.0;
    for (const auto w : window)
        energy += w * w;
    // The gain divides by the window's summed squares, together with the fixed factors the
    // analyser's levels are compared against.
    const auto gain = (double) size * size / (1024.0 * 1.25 * 1.25 * energy);

    const auto magnitude = [&] (int bin)
    {
        // Only the frame's samples enter the sum, so the points after it act as zeros.
        std::complex<double> sum;
        for (std::size_t n = 0; n < frame.size(); ++n)
            sum += (double) frame[n] * window[n] * std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * bin * (double) n / size);
        // The DC bin has no mirror image to count twice.
        return std::abs (sum) * gain * (bin == 0 ? 1.0 : 2.0) / size;
    };

    std::vector<double> levels (size / 2);
    for (int i = 0; i < size / 2; ++i)
    {
        // The position is measured in bins of 48000 / 2048 = 23.4375 Hz at 48 kHz. For example,
        // 1000 Hz lands at 42.67, which mixes bin 42 at 0.33 with bin 43 at 0.67.
        const auto position = SpectrumDisplayMap::frequencyOf (i, size / 2) / (sampleRate / size);
        const auto bin = (int) position;
        const auto t = position - bin;
        const auto h = (1.0 - t) * magnitude (bin) + t * magnitude (bin + 1);
        // Each level is converted to decibels and clamped to the range -100 to 0, like the
        // display.
        levels[(std::size_t) i] = juce::jlimit (-100.0, 0.0, 20.0 * std::log10 (h));
    }
    return levels;
}

// Tests for exact equality with the floor, not merely near it.
bool allAtFloor (const std::vector<float>& levels)
{
    return std::all_of (levels.begin(), levels.end(), [] (float level)
                        { return level == floorDb; });
}
}

TEST (SpectrumAnalysis, ToneInTheLeftChannelShowsOnEveryCurveButTheRight)
{
    // 1 kHz repeats exactly every hop of 1536 samples, so each frame is the same.
    constexpr double rate = 48000.0, hz = 1000.0;
    constexpr float amplitude = 0.5f;
    SpectrumFeed feed (2048, rate);
    feed.feedFrames (40, Signals::sine (hz, rate, amplitude, 0.0f));

    // The reference frame is one hop of the tone from phase zero.
    std::vector<float> frame (1536);
    for (std::size_t n = 0; n < frame.size(); ++n)
        frame[n] = amplitude * (float) std::sin (2.0 * juce::MathConstants<double>::pi * hz * (double) n / rate);
    const auto reference = referenceLevels (frame, rate);

    // Stereo, Mid and Side each carry half of the left channel.
    const auto halfDb = 20.0 * std::log10 (0.5);
    const struct
    {
        int channel;
        double offsetDb;
    } cases[] { { SpectrumAnalysis::left, 0.0 }, { SpectrumAnalysis::stereo, halfDb }, { SpectrumAnalysis::mid, halfDb }, { SpectrumAnalysis::side, halfDb } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (SpectrumChannels::all[(std::size_t) c.channel].name);
        const auto levels = feed.levels (c.channel);
        ASSERT_EQ (levels.size(), reference.size());

        auto compared = 0;
        for (std::size_t i = 0; i < levels.size(); ++i)
        {
            const auto expected = reference[i] + c.offsetDb;
            // Only points above -60 dB are compared, and more than 20 of them must be.
            if (expected < -60.0)
                continue;
            EXPECT_NEAR (levels[i], expected, 0.1) << "at " << SpectrumDisplayMap::frequencyOf ((int) i, 1024) << " Hz";
            ++compared;
        }
        EXPECT_GT (compared, 20);

        const auto peak = std::max_element (levels.begin(), levels.end()) - levels.begin();
        // The highest point must lie within one bin, 23.4 Hz, of 1 kHz.
        EXPECT_NEAR (SpectrumDisplayMap::frequencyOf ((int) peak, 1024), hz, rate / 2048);
    }

    EXPECT_TRUE (allAtFloor (feed.levels (SpectrumAnalysis::right)));
}

TEST (SpectrumAnalysis, IdenticalChannelsLeaveSideAtTheFloor)
{
    SpectrumFeed feed;
    // With identical channels, side has nothing left and must sit on the floor, while mid at point
    // 500 must show the noise.
    feed.feedFrames (20, Signals::noise (0.5f, 0.5f, true));

    EXPECT_TRUE (allAtFloor (feed.levels (SpectrumAnalysis::side)));
    EXPECT_GT (feed.levels (SpectrumAnalysis::mid)[500], -60.0f);
}

TEST (SpectrumAnalysis, PointsAboveHalfTheSampleRateDecayToTheFloor)
{
    SpectrumFeed feed (2048, 48000.0);
    feed.feedFrames (20, Signals::noise (0.5f, 0.5f));

    const auto newRate = 32000.0;
    // 16 kHz is half the new rate of 32000, and the point after it must first show noise at 48
    // kHz.
    const auto firstAbove = feed.pointNear (16000.0) + 1;
    ASSERT_GT (feed.levels (SpectrumAnalysis::left)[(std::size_t) firstAbove], -60.0f);

    // After the rate change, 40 frames are enough for every point above 16 kHz to fall exactly to
    // the floor, while 8 kHz keeps its level.
    feed.spectrum.setSampleRate (newRate);
    feed.feedFrames (40, Signals::noise (0.5f, 0.5f));

    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
    {
        SCOPED_TRACE (channel);
        const auto levels = feed.levels (channel);
        EXPECT_TRUE (std::all_of (levels.begin() + firstAbove, levels.end(), [] (float level)
                                  { return level == floorDb; }));
        EXPECT_GT (levels[(std::size_t) feed.pointNear (8000.0)], -60.0f);
    }
}

TEST (SpectrumAnalysis, LevelsStayBetweenTheFloorAndZeroDecibels)
{
    const struct
    {
        const char* name;
        SpectrumFeed::Signal signal;
    } signals[] {
        { "silence", Signals::silence() },
        { "full-scale noise", Signals::noise (1.0f, 1.0f) },
        { "full-scale square", Signals::square (441.0, 48000.0) },
    };

    // Full-scale noise and a full-scale square wave must stay between -100 and 0 dB at every size
    // and on every channel.
    for (const auto size : { 1024, 2048, 4096, 8192, 16384 })
        for (const auto& s : signals)
        {
            SCOPED_TRACE (juce::String (s.name) + " at " + juce::String (size));
            SpectrumFeed feed (size);
            feed.feedFrames (12, s.signal);

            for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
            {
                const auto levels = feed.levels (channel);
                const auto [lowest, highest] = std::minmax_element (levels.begin(), levels.end());
                EXPECT_GE (*lowest, floorDb);
                EXPECT_LE (*highest, 0.0f);
            }
        }
}

TEST (SpectrumAnalysis, SizeChangeKeepsTheOverlappingPoints)
{
    SpectrumFeed feed (2048);
    feed.feedFrames (10, Signals::noise (0.5f, 0.25f));
    const auto before = feed.levels (SpectrumAnalysis::left);

    // Going from 2048 to 4096 doubles the points from 1024 to 2048. The first 1024 keep their
    // levels exactly and the new ones start at the floor.
    feed.spectrum.setFftSize (4096);
    const auto after = feed.levels (SpectrumAnalysis::left);

    ASSERT_EQ (after.size(), 2048u);
    EXPECT_TRUE (std::equal (before.begin(), before.end(), after.begin()));
    EXPECT_TRUE (std::all_of (after.begin() + 1024, after.end(), [] (float level)
                              { return level == floorDb; }));

    // The new size analyses on from there.
    feed.feedFrames (10, Signals::noise (0.5f, 0.25f));
    // Point 1500 lies beyond the old range and fills in once the new size analyses.
    EXPECT_GT (feed.levels (SpectrumAnalysis::left)[1500], -60.0f);

    // Asking for the same size again changes nothing.
    const auto settled = feed.levels (SpectrumAnalysis::left);
    // Setting the same size again must leave the levels unchanged.
    feed.spectrum.setFftSize (4096);
    EXPECT_EQ (feed.levels (SpectrumAnalysis::left), settled);
}

TEST (SpectrumAnalysis, WindowChangeKeepsTheHistoryAndEnablingClearsIt)
{
    SpectrumFeed feed;
    feed.spectrum.parameterChanged ("fft_release", 11.0f); // slowest fall
    feed.feedFrames (10, Signals::noise (0.5f, 0.5f));
    const auto before = feed.levels (SpectrumAnalysis::mid);

    // A frame of silence after the change lets the curve fall only a little.
    feed.spectrum.setWindowType (3);
    feed.feedFrames (1, Signals::silence());
    const auto after = feed.levels (SpectrumAnalysis::mid);
    for (std::size_t i = 0; i < before.size(); i += 64)
        EXPECT_NEAR (after[i], before[i], 0.05f * std::abs (before[i]) + 1.0f);

    // Hiding the view clears every curve, and nothing of the old signal
    // comes back when it shows again.
    feed.spectrum.setEnabled (false);
    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
        EXPECT_TRUE (allAtFloor (feed.levels (channel)));

    feed.spectrum.setEnabled (true);
    // After enabling again, one silent frame leaves every curve on the floor, so no old history
    // survives.
    feed.feedFrames (1, Signals::silence());
    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
        EXPECT_TRUE (allAtFloor (feed.levels (channel)));
}

TEST (SpectrumAnalysis, DisabledAnalyserIgnoresSamples)
{
    SpectrumFeed feed;
    // Samples fed while disabled leave every curve on the floor.
    feed.spectrum.setEnabled (false);
    feed.feedFrames (10, Signals::noise (0.5f, 0.5f));

    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
        EXPECT_TRUE (allAtFloor (feed.levels (channel)));
}

TEST (SpectrumAnalysis, LongerReleaseFallsMoreSlowly)
{
    // Frames until a tone that stopped has fallen 40 dB at its peak.
    const auto framesToFall = [] (float releaseIndex)
    {
        SpectrumFeed feed;
        feed.spectrum.parameterChanged ("fft_release", releaseIndex);
        feed.feedFrames (20, Signals::sine (1000.0, 48000.0, 0.5f, 0.5f));
        const auto point = (std::size_t) feed.pointNear (1000.0);
        const auto start = feed.levels (SpectrumAnalysis::left)[point];

        auto frames = 0;
        // The cap of 1000 frames ends the loop if the level never falls 40 dB.
        while (feed.levels (SpectrumAnalysis::left)[point] > start - 40.0f && frames < 1000)
        {
            feed.feedFrames (1, Signals::silence());
            ++frames;
        }
        return frames;
    };

    // Release indices 1, 5 and 11 must take strictly more frames to fall 40 dB, in that order, and
    // all within the cap.
    const auto fast = framesToFall (1.0f), medium = framesToFall (5.0f), slow = framesToFall (11.0f);
    EXPECT_LT (fast, medium);
    EXPECT_LT (medium, slow);
    EXPECT_LT (slow, 1000);
}
