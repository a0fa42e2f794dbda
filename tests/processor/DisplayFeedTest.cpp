/*
 * Checks how the processor's display feed carries audio from processBlock to registered views.
 * processBlock queues stereo pairs and drain delivers them to RecordingView objects, which record
 * the samples, enabled calls and sample rates they receive. The spectrum slot gets every pair, and
 * the three scope slots get every tenth pair of each block. Blocks without channels send a single
 * idle call, cleared slots receive nothing more, and a full queue drops the rest of a block. The
 * fixture prepares at 44100 Hz with 512 samples and unregisters every slot when it finishes.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ProcessorFixture;
using Slot = DisplayFeed::Slot;

struct DisplayFeedTest : ::testing::Test
{
    DisplayFeedTest() { processor.prepareToPlay (44100.0, 512); }

    ~DisplayFeedTest() override
    {
        // This runs before the member views are destroyed, so the feed never holds a pointer to a
        // dead view.
        for (auto slot : { Slot::vectorscope, Slot::polarSample, Slot::polarLevel, Slot::spectrum })
            processor.displayFeed.setView (slot, nullptr);
    }

    void registerAll()
    {
        processor.displayFeed.setView (Slot::vectorscope, &vectorscope);
        processor.displayFeed.setView (Slot::polarSample, &polarSample);
        processor.displayFeed.setView (Slot::polarLevel, &polarLevel);
        processor.displayFeed.setView (Slot::spectrum, &spectrum);
    }

    juce::AudioBuffer<double> process (int numChannels, int numSamples, int seed = 1)
    {
        // The buffer is processed in place and returned, so tests compare what views received with
        // the processed audio.
        auto buffer = noise<double> (numChannels, numSamples, 0.5f, seed);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return buffer;
    }

    // Pairs are narrowed to float to match what views record, which allows exact equality.
    static std::pair<float, float> pairAt (const juce::AudioBuffer<double>& buffer, int i)
    {
        return { static_cast<float> (buffer.getSample (0, i)), static_cast<float> (buffer.getSample (1, i)) };
    }

    SorvanePluginAudioProcessor processor;
    RecordingView vectorscope, polarSample, polarLevel, spectrum;
};

TEST_F (DisplayFeedTest, SpectrumGetsEveryPairAndScopesEveryTenth)
{
    registerAll();
    // Two 25-sample blocks give 50 spectrum pairs. Each scope gets samples 0, 10 and 20 of each
    // block, six in all.
    const auto first = process (2, 25, 1);
    const auto second = process (2, 25, 2);
    processor.displayFeed.drain();

    ASSERT_EQ (spectrum.samples.size(), 50u);
    for (int i = 0; i < 25; ++i)
    {
        EXPECT_EQ (spectrum.samples[static_cast<std::size_t> (i)], pairAt (first, i));
        EXPECT_EQ (spectrum.samples[static_cast<std::size_t> (25 + i)], pairAt (second, i));
    }

    // The tenth-sample grid starts again with each block.
    const std::vector<std::pair<float, float>> expected { pairAt (first, 0), pairAt (first, 10), pairAt (first, 20), pairAt (second, 0), pairAt (second, 10), pairAt (second, 20) };
    for (auto* scope : { &vectorscope, &polarSample, &polarLevel })
        EXPECT_EQ (scope->samples, expected);
}

TEST_F (DisplayFeedTest, TheTenthSampleGridRunsAcrossEngineChunks)
{
    processor.displayFeed.setView (Slot::polarLevel, &polarLevel);
    // A 10000-sample block gives 1000 scope pairs, at indices 0, 10, …, 9990.
    const auto block = process (2, 10000);
    processor.displayFeed.drain();

    ASSERT_EQ (polarLevel.samples.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ (polarLevel.samples[static_cast<std::size_t> (i)], pairAt (block, 10 * i));
}

TEST_F (DisplayFeedTest, NothingIsQueuedWithoutViewsOrStereo)
{
    // The first block comes before any view is registered and the second is mono; neither may
    // queue anything.
    process (2, 512);
    registerAll();
    process (1, 512);
    processor.displayFeed.drain();

    for (auto* view : { &vectorscope, &polarSample, &polarLevel, &spectrum })
    {
        EXPECT_TRUE (view->samples.empty());
        EXPECT_TRUE (view->enabledCalls.empty());
    }
}

TEST_F (DisplayFeedTest, BlocksWithoutChannelsPutSpectrumAndPolarLevelIdle)
{
    registerAll();
    // A zero-channel block sends one enabled(false) to spectrum and polar level only. The second
    // drain checks that the idle call is not repeated.
    process (0, 512);
    processor.displayFeed.drain();

    EXPECT_EQ (spectrum.enabledCalls, std::vector<bool> { false });
    EXPECT_EQ (polarLevel.enabledCalls, std::vector<bool> { false });
    EXPECT_TRUE (vectorscope.enabledCalls.empty());
    EXPECT_TRUE (polarSample.enabledCalls.empty());

    processor.displayFeed.drain();
    EXPECT_EQ (spectrum.enabledCalls.size(), 1u);
}

TEST_F (DisplayFeedTest, AClearedViewIsNeverCalledAgain)
{
    registerAll();
    process (2, 512);
    // The zero-channel block queues idle calls for spectrum and polar level, which are cleared
    // before the drain.
    process (0, 64);
    processor.displayFeed.setView (Slot::spectrum, nullptr);
    processor.displayFeed.setView (Slot::polarLevel, nullptr);
    processor.displayFeed.drain();
    process (2, 512);
    processor.displayFeed.drain();

    EXPECT_TRUE (spectrum.samples.empty());
    EXPECT_TRUE (spectrum.enabledCalls.empty());
    EXPECT_TRUE (polarLevel.samples.empty());
    // Two 512-sample blocks give 52 scope pairs each (indices 0 to 510), so 104.
    EXPECT_EQ (vectorscope.samples.size(), 104u);
}

/** An editor closed and opened again shows only audio from after it opened:
    what was queued for the views that closed goes with them. */
TEST_F (DisplayFeedTest, AReopenedViewStartsWithFreshAudio)
{
    registerAll();
    process (2, 512);
    process (0, 64);
    // Clearing the slots discards what was queued for them, so the reopened views get only the 20
    // fresh samples: all 20 to the spectrum, and indices 0 and 10 to the scope.
    for (auto slot : { Slot::vectorscope, Slot::polarSample, Slot::polarLevel, Slot::spectrum })
        processor.displayFeed.setView (slot, nullptr);

    RecordingView reopenedScope, reopenedSpectrum;
    processor.displayFeed.setView (Slot::vectorscope, &reopenedScope);
    processor.displayFeed.setView (Slot::spectrum, &reopenedSpectrum);
    const auto fresh = process (2, 20);
    processor.displayFeed.drain();

    EXPECT_EQ (reopenedSpectrum.samples.size(), 20u);
    EXPECT_TRUE (reopenedSpectrum.enabledCalls.empty());
    EXPECT_EQ (reopenedScope.samples, (std::vector<std::pair<float, float>> { pairAt (fresh, 0), pairAt (fresh, 10) }));

    processor.displayFeed.setView (Slot::vectorscope, nullptr);
    processor.displayFeed.setView (Slot::spectrum, nullptr);
}

TEST_F (DisplayFeedTest, PreparingPassesTheRateToTheSpectrum)
{
    registerAll();
    // Only the spectrum view receives the new rate.
    processor.prepareToPlay (96000.0, 256);
    processor.displayFeed.drain();
    EXPECT_EQ (spectrum.sampleRates, std::vector<double> { 96000.0 });
    EXPECT_TRUE (vectorscope.sampleRates.empty());
}

TEST_F (DisplayFeedTest, AFullQueueDropsInsteadOfWaiting)
{
    processor.displayFeed.setView (Slot::spectrum, &spectrum);
    // 40000 samples overflow the queue. Every received pair matches the block's pair at the same
    // index, so whatever was dropped came after what was kept.
    const auto block = process (2, 40000);
    processor.displayFeed.drain();

    ASSERT_GT (spectrum.samples.size(), 10000u);
    ASSERT_LT (spectrum.samples.size(), 40000u);
    for (std::size_t i = 0; i < spectrum.samples.size(); ++i)
        ASSERT_EQ (spectrum.samples[i], pairAt (block, static_cast<int> (i)));
}
}
