/*
 * Checks the derivedAudioPlugin engine when it is driven block by block. It is compared with
 * ReferenceEngine, and bypass, silence, block lengths, the converter dry path, per-rate latency,
 * channel symmetry, regulation trims and re-preparation are each checked. makeEngine sets the
 * public fields and then calls resetImpl, so the reset sees the final rate and settings. run
 * pushes a stereo signal through stepImpl via runInBlocks with the given block lengths. Several
 * tests build two engines the same way and require exact equality, to show that state carries
 * across blocks.
 */
#include "ReferenceEngine.h"
#include "converters/ConverterChoice.h"
#include "converters/PolyphasePair.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine_test;

namespace
{
// Fields are listed in the order that brace initialisers fill them. For example, { 48000.0, true }
// sets rate and approach and leaves the rest at these defaults.
struct Settings
{
    double rate = 44100.0;
    bool approach = false;
    bool regulate = true;
    double wetDry = 100.0;
    double focus = 0.0, width = 0.0, input = 0.0, output = 0.0;
};

// Every field is assigned before resetImpl, so the reset designs for these values and not for the
// defaults.
std::unique_ptr<derivedAudioPlugin> makeEngine (const Settings& s)
{
    auto engine = std::make_unique<derivedAudioPlugin>();
    engine->approach = s.approach;
    engine->regulate = s.regulate;
    engine->wetDryPercent = s.wetDry;
    engine->focusDb = s.focus;
    engine->widthDb = s.width;
    engine->inputGainDb = s.input;
    engine->outputGainDb = s.output;
    engine->sampleRate = s.rate;
    engine->resetImpl();
    return engine;
}

// The block lengths go straight to runInBlocks, which decides how the input is cut before each
// stepImpl call.
Stereo run (derivedAudioPlugin& engine, const Stereo& input, const std::vector<std::size_t>& blocks)
{
    return runInBlocks (input, blocks, [&] (const Array& in, Array& out)
                        { engine.stepImpl (in, out); });
}

Stereo silence (std::size_t frames) { return { Channel (frames, 0.0), Channel (frames, 0.0) }; }
}

TEST (BlockProcessing, AgreesWithAStraightforwardImplementation)
{
    // A row such as { 88200.0, false, false, 70.0, 3.0, -4.0 } means rate 88200, approach off,
    // regulation off, 70% wet, focus 3 dB and width -4 dB, with input and output gain at 0.
    const Settings cases[] = {
        { 44100.0 },
        { 48000.0, true },
        { 88200.0, false, false, 70.0, 3.0, -4.0 },
        { 96000.0, true, true, 50.0, -2.0, 6.0, 3.0, -2.0 },
        { 192000.0, false, false },
        { 22050.0, false, true, 30.0 },
        { 32000.0, true, false, 100.0, 0.0, 0.0, -6.0, 6.0 },
    };
    const auto input = noise (3000, 11);

    for (const auto& s : cases)
    {
        // Uses 512 and an odd 37, so block boundaries fall in different places. A fresh engine per
        // run keeps both paths starting from the same reset state.
        for (std::size_t block : { 512u, 37u })
        {
            SCOPED_TRACE ("rate " + std::to_string (s.rate) + ", block " + std::to_string (block));
            auto engine = makeEngine (s);
            // The reference is built from the engine before either processes anything. The 1e-12
            // tolerance leaves room only for rounding.
            ReferenceEngine reference (*engine);
            const auto expected = reference.process (input, block);
            const auto actual = run (*engine, input, { block });
            EXPECT_LE (maxAbsDifference (actual.left, expected.left), 1e-12);
            EXPECT_LE (maxAbsDifference (actual.right, expected.right), 1e-12);
        }
    }
}

TEST (BlockProcessing, BypassPassesTheInputBitForBitAndFreezesTheState)
{
    const auto input = noise (2000, 5);
    Settings loud;
    loud.input = 12.0;
    loud.output = -7.0;

    auto bypassed = makeEngine (loud);
    auto reference = makeEngine (loud);

    // Both engines process the same first 500 frames, so their states match when bypass begins.
    const auto head = run (*bypassed, toStereo (input, 0, 500), { 100 });
    run (*reference, toStereo (input, 0, 500), { 100 });

    // As late as the processed signal: the input from the latency before.
    bypassed->bypass = true;
    const auto latency = static_cast<std::size_t> (bypassed->latencySamples);
    // Guards the index 500 - latency below, which must not wrap around as an unsigned value.
    ASSERT_GT (latency, 0u);
    const auto passed = run (*bypassed, toStereo (input, 500, 1000), { 64, 3 });
    // The bypassed output is the input shifted by the latency. At the default 44.1 kHz that
    // latency is 35, so output frame 500 carries input frame 465.
    EXPECT_EQ (passed.left, toStereo (input, 500 - latency, 1000).left);
    EXPECT_EQ (passed.right, toStereo (input, 500 - latency, 1000).right);

    // Resuming continues from where bypass began, as if the bypassed part never came.
    bypassed->bypass = false;
    // The reference never saw frames 500 to 1499, so exact equality shows that bypass left the
    // engine's state untouched.
    const auto after = run (*bypassed, toStereo (input, 1500, 500), { 100 });
    const auto expected = run (*reference, toStereo (input, 1500, 500), { 100 });
    EXPECT_EQ (after.left, expected.left);
    EXPECT_EQ (after.right, expected.right);
}

TEST (BlockProcessing, SilenceInGivesSilenceOutInEveryMode)
{
    for (double rate : { 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
        for (bool approach : { false, true })
            for (bool regulate : { false, true })
            {
                SCOPED_TRACE (std::to_string (rate) + (approach ? " one-pole" : " bilinear") + (regulate ? " regulated" : ""));
                // This sets only rate, approach and regulate, so wet/dry stays 100% and all gains
                // stay 0 dB.
                Settings s { rate, approach, regulate };
                auto engine = makeEngine (s);
                const auto out = run (*engine, silence (1500), { 256 });
                // The output must be exactly zero, not merely near zero.
                EXPECT_EQ (maxAbsDifference (out.left, Channel (1500, 0.0)), 0.0);
                EXPECT_EQ (maxAbsDifference (out.right, Channel (1500, 0.0)), 0.0);
            }
}

TEST (BlockProcessing, EveryBlockLengthComesBackWithAsManyFrames)
{
    auto engine = makeEngine ({});
    Array in, out;
    // Covers empty, tiny and near-4096 lengths. The same in and out arrays are reused, so stepImpl
    // must resize out to n rows of two channels each time.
    for (std::size_t n : { 0u, 1u, 2u, 3u, 31u, 4095u, 4096u, 4097u })
    {
        in.set_size (n, 2);
        std::fill (in.begin(), in.end(), 0.25);
        engine->stepImpl (in, out);
        EXPECT_EQ (out.size (0), n);
        EXPECT_EQ (out.size (1), 2u);
    }
}

TEST (BlockProcessing, DryOnlyIsTheConverterPairTimesTrimAndOutputGain)
{
    Settings s;
    s.regulate = false;
    s.wetDry = 0.0;
    s.output = -3.0;
    const auto input = noise (600, 9, 0.5);

    auto engine = makeEngine (s);
    const auto out = run (*engine, input, { 128 });

    // Builds the converter pair the engine uses at 44.1 kHz from the x4At44k taps, run in the same
    // 128-frame blocks.
    coder::dsp::PolyphasePair<4, 36> converters (coder::dspcodegen::x4At44k);
    Array internal;
    const auto pair = runInBlocks (input, { 128 }, [&] (const Array& in, Array& o)
                                   {
                                       converters.up (in, internal);
                                       converters.down (internal, o); });

    // The unregulated trim of -0.627 dB, the value the regulation test below uses, combined with
    // the -3 dB output gain.
    const double gain = dbToGain (-0.627) * dbToGain (-3.0);
    for (std::size_t i = 0; i < input.frames(); ++i)
        ASSERT_NEAR (out.left[i], pair.left[i] * gain, 1e-12) << i;

    // Makes sure the comparison is not passing on an all-zero output. Frame 40 lies past the
    // 35-frame converter delay.
    EXPECT_GT (std::abs (out.left[40]), 0.0);
}

// The delay the host is told is the delay the signal sees: a tone on the dry
// path comes out as the same tone that many frames later, at every rate.
// The factor is what the benchmark's peer is built to match.
TEST (BlockProcessing, EachRateRunsItsFactorAndDelaysTheDryPathByTheConverterLatency)
{
    struct Case
    {
        double rate;
        int latency;
        std::size_t factor;
    };
    // Up to 48 kHz the engine runs factor 4 with 35 frames of latency. At 88.2 and 96 kHz it runs
    // factor 2 with 13 frames. From 176.4 kHz it runs factor 1 with none.
    const Case cases[] = { { 22050.0, 35, 4 }, { 32000.0, 35, 4 }, { 44100.0, 35, 4 }, { 48000.0, 35, 4 }, { 88200.0, 13, 2 }, { 96000.0, 13, 2 }, { 176400.0, 0, 1 }, { 192000.0, 0, 1 } };
    const double gain = dbToGain (-0.627) * dbToGain (-3.0);

    for (const auto [rate, expectedLatency, factor] : cases)
    {
        SCOPED_TRACE (std::to_string (rate) + " Hz");
        EXPECT_EQ (coder::dsp::converterLatencyFrames (rate), expectedLatency);

        EXPECT_EQ (coder::dsp::oversamplingFactor (rate), factor);
        coder::dsp::ConverterPairs pairs;
        // Three zero frames through the up converter must give 3 × factor internal frames, for
        // example 12 at 44.1 kHz.
        Array threeFrames (3, 2), internal;
        std::fill (threeFrames.begin(), threeFrames.end(), 0.0);
        pairs.forRate (rate).up (threeFrames, internal);
        EXPECT_EQ (internal.size (0), 3 * factor);
        const auto latency = static_cast<std::size_t> (expectedLatency);

        Settings s;
        s.rate = rate;
        s.regulate = false;
        s.wetDry = 0.0;
        s.output = -3.0;
        auto engine = makeEngine (s);
        const auto input = tone (4000, 1000.0 / rate, 0.5);
        const auto out = run (*engine, input, { 256 });

        // Past the converters' start-up the output is the delayed tone; a
        // frame early or late would be off by about 2 pi 1 kHz / rate.
        double error = 0.0;
        // Starts at frame 200 to skip the converters' start-up. The largest latency is 35, so i -
        // latency never goes below zero.
        for (std::size_t i = 200; i < input.frames(); ++i)
            error = std::max ({ error, std::abs (out.left[i] - gain * input.left[i - latency]), std::abs (out.right[i] - gain * input.right[i - latency]) });
        EXPECT_LT (error, 1e-6);
    }
}

TEST (BlockProcessing, IdenticalChannelsGiveIdenticalOutputsWhateverTheWidth)
{
    Settings s;
    s.width = 9.0;
    s.regulate = false;
    auto input = noise (800, 4);
    // Both channels get the same noise, so any asymmetry in the width processing would show as a
    // difference.
    input.right = input.left;

    auto engine = makeEngine (s);
    const auto out = run (*engine, input, { 200 });
    // Exact equality, even at 9 dB width.
    EXPECT_EQ (out.left, out.right);
}

TEST (BlockProcessing, RatesChooseTheirConvertersAndTrimsFollowRegulation)
{
    Settings dry;
    dry.regulate = false;
    dry.wetDry = 0.0;
    const auto input = noise (1000, 2, 0.5);

    // 22050 Hz runs the 44.1 kHz design: its dry path is the same converter pair.
    auto at22k = makeEngine ({ 22050.0, false, false, 0.0 });
    auto at44k = makeEngine ({ 44100.0, false, false, 0.0 });
    EXPECT_EQ (run (*at22k, input, { 256 }).left, run (*at44k, input, { 256 }).left);

    // From 176.4 kHz up nothing is converted: the dry path is the trimmed input.
    struct Case
    {
        bool regulate;
        double trimDb;
    };
    // The dry-path trim is -0.627 dB without regulation and -0.22 dB with it.
    for (const auto& c : { Case { false, -0.627 }, Case { true, -0.22 } })
    {
        SCOPED_TRACE (c.regulate ? "regulated" : "unregulated");
        auto engine = makeEngine ({ 192000.0, false, c.regulate, 0.0 });
        const auto out = run (*engine, input, { 256 });
        for (std::size_t i = 0; i < input.frames(); ++i)
            ASSERT_NEAR (out.left[i], input.left[i] * dbToGain (c.trimDb), 1e-12) << i;
    }
}

TEST (BlockProcessing, APrepareAtANewRateStartsFromSilence)
{
    auto engine = makeEngine ({});
    run (*engine, noise (3000, 1), { 512 });

    // Changes the rate on an engine that already has history and re-prepares it, for comparison
    // with one built fresh at 48 kHz.
    engine->sampleRate = 48000.0;
    engine->resetImpl();
    auto fresh = makeEngine ({ 48000.0 });

    EXPECT_EQ (engine->shelfCoeffs, fresh->shelfCoeffs);
    // The input FIFO write position must be back at 2, the value resetImpl leaves, and not where
    // the earlier 3000 frames left it.
    EXPECT_EQ (engine->inputFifo.fifoWritePointer, 2);
    const auto input = noise (1000, 8);
    // Identical output from the same input shows that no history survived the reset.
    EXPECT_EQ (run (*engine, input, { 100 }).left, run (*fresh, input, { 100 }).left);
}
