/*
 * Feeds a processor blocks of constant level and reads back its peak and RMS readouts in dB
 * (levelMeters) and its smoothed RMS values. Each test gets a fresh processor prepared at 48 kHz
 * with 480-sample blocks, so every expected value is counted in blocks: a peak fall takes 50 steps
 * of 2 dB, and smoothed RMS moves 0.12 of the way to each new block's level. The tests also cover
 * mono blocks, blocks with no channels or no samples, non-finite input, and two instances kept
 * apart.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr double rate = 48000.0;
// The tests count blocks, not time, so changing the rate or this size changes every block count
// and step size they expect.
constexpr int blockSize = 480; // 10 ms: the 0.5 s fall takes 50 blocks

struct LevelMeters : ::testing::Test
{
    // Preparing in the constructor gives every test a processor whose readouts start at the -100
    // dB floor.
    LevelMeters() { processor.prepareToPlay (rate, blockSize); }

    /** A block with a constant level on the channels given. */
    void processConstant (int numChannels, double level, int numSamples = blockSize)
    {
        // Zero channels or zero samples are allowed here and give the empty blocks that the later
        // tests need.
        juce::AudioBuffer<double> buffer (numChannels, numSamples);
        for (int c = 0; c < numChannels; ++c)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (c), level, numSamples);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    // Reads the readout's current value, not its target, so each check sees the ramp as it stands
    // after the last block.
    float meter (MeterIndex index) const { return processor.levelMeters[index].getCurrentValue(); }

    SorvanePluginAudioProcessor processor;
};

TEST_F (LevelMeters, StartAtTheFloor)
{
    for (const auto& readout : processor.levelMeters)
        EXPECT_EQ (readout.getCurrentValue(), -100.0f);
    EXPECT_EQ (processor.smoothedLeftRMS.load(), 0.0);
}

TEST_F (LevelMeters, PeaksRiseAtOnceAndFallLinearlyOverHalfASecond)
{
    processConstant (2, 0.5);
    // One block at 0.5 sets the peak straight to 20·log10(0.5), about -6.02 dB, with no attack
    // ramp.
    const float loud = meter (inputPeakLeft);
    EXPECT_NEAR (loud, 20.0f * std::log10 (0.5f), 1e-4f);

    // The fall starts with the first quiet block and runs for 50 blocks.
    for (int block = 0; block < 26; ++block)
        processConstant (2, 0.0);
    // The first quiet block starts the fall and the other 25 each step 2 dB, so the readout sits
    // halfway to the floor, about -53.01 dB.
    EXPECT_NEAR (meter (inputPeakLeft), loud + (-100.0f - loud) * 0.5f, 0.01f);

    processConstant (2, 1.0);
    // A louder block mid-fall jumps the readout straight to 0 dB.
    EXPECT_NEAR (meter (inputPeakLeft), 0.0f, 1e-4f);

    for (int block = 0; block < 50; ++block)
        processConstant (2, 0.0);
    // The fall starts with the first quiet block, so after 50 blocks only 49 steps have run and
    // the floor is not reached yet.
    EXPECT_GT (meter (inputPeakLeft), -100.0f);
    processConstant (2, 0.0);
    EXPECT_EQ (meter (inputPeakLeft), -100.0f);
}

TEST_F (LevelMeters, ALowerLevelOnTheWayRestartsTheFall)
{
    processConstant (2, 1.0);
    for (int block = 0; block < 26; ++block)
        processConstant (2, 0.0);

    // -60 dB is below the readout: a new 0.5 s fall towards it starts from
    // where the readout is, and a repeat of it does not restart that fall.
    processConstant (2, 0.001);
    const float start = meter (inputPeakLeft);
    // 26 steps of 2 dB below 0 dB give -52; the -60 dB block has not yet pulled the readout below
    // the old ramp.
    EXPECT_NEAR (start, -52.0f, 0.01f);
    processConstant (2, 0.001);
    processConstant (2, 0.001);
    // Two more blocks move 2/50 of the way from -52 to -60, which is -52.32; a restart on each
    // repeat would give a different figure.
    EXPECT_NEAR (meter (inputPeakLeft), start + (-60.0f - start) * 2.0f / 50.0f, 0.01f);
}

TEST_F (LevelMeters, RmsIsSmoothedFromBlockToBlock)
{
    processConstant (2, 0.5);
    // The smoothed value starts at 0, so one block of a constant 0.5 (whose RMS is 0.5) gives 0.12
    // × 0.5 = 0.06.
    EXPECT_NEAR (processor.smoothedLeftRMS.load(), 0.12 * 0.5, 1e-12);
    processConstant (2, 0.5);
    // 0.88 × 0.06 + 0.12 × 0.5 = 0.1128; its dB readout is about -18.95.
    const double expected = 0.88 * 0.06 + 0.12 * 0.5;
    EXPECT_NEAR (processor.smoothedRightRMS.load(), expected, 1e-12);
    EXPECT_NEAR (meter (inputRmsRight), 20.0 * std::log10 (expected), 1e-4);
    EXPECT_GT (processor.smoothedLeftOutputRMS.load(), 0.0);
    EXPECT_GT (meter (outputPeakRight), -100.0f);
}

TEST_F (LevelMeters, MonoBlocksLeaveTheRightReadoutsOnTheirRamps)
{
    processConstant (2, 1.0);
    processConstant (2, 0.0);
    const double rightRms = processor.smoothedRightRMS.load();

    processConstant (1, 1.0);
    EXPECT_NEAR (meter (inputPeakLeft), 0.0f, 1e-4f);
    // The mono block carries no right channel, so the right peak only takes one more step of the
    // fall that began with the quiet block.
    EXPECT_NEAR (meter (inputPeakRight), -2.0f, 1e-3f);
    // Exact equality: a missing channel must not count as a silent one in the RMS smoothing.
    EXPECT_EQ (processor.smoothedRightRMS.load(), rightRms);
}

TEST_F (LevelMeters, BlocksWithoutChannelsOnlyAdvanceTheRamps)
{
    processConstant (2, 1.0);
    processConstant (2, 0.0);
    const double rms = processor.smoothedLeftRMS.load();
    processConstant (0, 0.0);
    // One 2 dB step, as in the mono case.
    EXPECT_NEAR (meter (inputPeakLeft), -2.0f, 1e-3f);
    EXPECT_EQ (processor.smoothedLeftRMS.load(), rms);
}

/** Neither an empty block nor one that is not finite may stick a readout. */
TEST_F (LevelMeters, StayFiniteWhateverTheBlock)
{
    processConstant (2, 0.5);
    // A block with no samples must leave smoothed RMS at the 0.06 from the first block.
    processConstant (2, 0.5, 0);
    EXPECT_NEAR (processor.smoothedLeftRMS.load(), 0.06, 1e-12);

    processConstant (2, std::numeric_limits<double>::quiet_NaN());
    processConstant (2, std::numeric_limits<double>::infinity());
    // 60 quiet blocks are more than the 51 a full fall needs, so a readout that a NaN or infinity
    // did not stick ends at the floor.
    for (int block = 0; block < 60; ++block)
        processConstant (2, 0.0);

    for (auto* rms : { &processor.smoothedLeftRMS, &processor.smoothedRightOutputRMS })
        EXPECT_TRUE (std::isfinite (rms->load()));
    for (const auto& readout : processor.levelMeters)
        EXPECT_TRUE (std::isfinite (readout.getCurrentValue()));
    EXPECT_EQ (meter (inputPeakLeft), -100.0f);
}

/** Two instances in one host: each meters its own signal, and preparing one
    leaves the other's readouts alone. */
TEST (LevelMetersOfTwoInstances, EachShowsItsOwnSignal)
{
    SorvanePluginAudioProcessor loud, quiet;
    loud.prepareToPlay (rate, blockSize);
    quiet.prepareToPlay (rate, blockSize);

    auto processConstant = [] (SorvanePluginAudioProcessor& processor, double level)
    {
        juce::AudioBuffer<double> buffer (2, blockSize);
        for (int c = 0; c < 2; ++c)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (c), level, blockSize);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    };

    for (int block = 0; block < 40; ++block)
    {
        processConstant (loud, 0.5);
        processConstant (quiet, 0.01);
    }

    // Each block closes 0.12 of the gap, so after 40 blocks 0.88^40 (about 0.006) of 0.5 is left,
    // about 0.497 in all.
    const double settled = 0.5 * (1.0 - std::pow (0.88, 40));
    EXPECT_NEAR (loud.smoothedLeftRMS.load(), settled, 1e-9);
    // 0.01 is 0.5 / 50, so the quiet instance settles at the same fraction of its level.
    EXPECT_NEAR (quiet.smoothedRightRMS.load(), settled / 50.0, 1e-9);
    EXPECT_NEAR (loud.levelMeters[inputRmsLeft].getCurrentValue(), 20.0 * std::log10 (settled), 1e-3);

    SorvanePluginAudioProcessor third;
    third.prepareToPlay (rate, blockSize);
    // Preparing a third instance must not reset the smoothed value of one that is already running.
    EXPECT_NEAR (loud.smoothedLeftRMS.load(), settled, 1e-9);
    EXPECT_GT (loud.smoothedLeftOutputRMS.load(), quiet.smoothedLeftOutputRMS.load() * 10.0);
}
}
