#include "AllocationCounter.h"
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace ProcessorFixture;
using Slot = DisplayFeed::Slot;

struct BlockShape
{
    double rate;
    int numChannels;
};

std::string shapeName (const ::testing::TestParamInfo<BlockShape>& info)
{
    return std::to_string (static_cast<int> (info.param.rate)) + "Hz_" + std::to_string (info.param.numChannels) + "ch";
}

std::vector<BlockShape> allShapes()
{
    std::vector<BlockShape> shapes;
    for (double rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
        for (int channels : { 0, 1, 2, 8 })
            shapes.push_back ({ rate, channels });
    return shapes;
}

template <typename Sample>
bool isCleanOutput (const juce::AudioBuffer<Sample>& buffer)
{
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto x = buffer.getSample (c, i);
            if (! std::isfinite (x) || std::fpclassify (static_cast<float> (x)) == FP_SUBNORMAL)
                return false;
        }
    return true;
}

/** After prepareToPlay, processing allocates nothing, whatever the block,
    and puts out only finite, normal samples. */
struct RealtimeSafety : ::testing::TestWithParam<BlockShape>
{
    template <typename Sample>
    void processEveryBlockSize()
    {
        const auto shape = GetParam();
        SorvanePluginAudioProcessor processor;
        processor.prepareToPlay (shape.rate, 512);

        for (int n : { 0, 1, 3, 31, 512, 4096, 10000 })
        {
            SCOPED_TRACE (n);
            auto buffer = noise<Sample> (shape.numChannels, n, 0.8f, n);
            juce::MidiBuffer midi;
            {
                const AllocationCounter allocations;
                processor.processBlock (buffer, midi);
                EXPECT_EQ (allocations.count(), 0u);
            }
            EXPECT_TRUE (isCleanOutput (buffer));
        }
    }
};

TEST_P (RealtimeSafety, FloatBlocks) { processEveryBlockSize<float>(); }
TEST_P (RealtimeSafety, DoubleBlocks) { processEveryBlockSize<double>(); }

TEST (AllocationCounterCheck, SeesAnAllocation)
{
    const AllocationCounter allocations;
    auto vector = std::make_unique<std::vector<int>> (100);
    EXPECT_GE (allocations.count(), 2u);
}

INSTANTIATE_TEST_SUITE_P (RatesAndChannels, RealtimeSafety, ::testing::ValuesIn (allShapes()), shapeName);

/** Changes that reach the audio thread between blocks do not allocate either:
    a redesign, leaving a bypass the engine was prepared under, a feed to the views. */
TEST (RealtimeSafetyAfterChanges, ParameterChangesAndTheDisplayFeedDoNotAllocate)
{
    SorvanePluginAudioProcessor processor;
    setPlain (processor, "bypass", 1.0f);
    processor.prepareToPlay (48000.0, 512);

    RecordingView view;
    for (auto slot : { Slot::vectorscope, Slot::polarSample, Slot::polarLevel, Slot::spectrum })
        processor.displayFeed.setView (slot, &view);

    setPlain (processor, "bypass", 0.0f);
    setPlain (processor, "cutoff", 1200.0f);
    setPlain (processor, "Regulate", 0.0f);

    for (int n : { 4096, 10000, 0 })
    {
        auto buffer = noise<double> (n == 0 ? 0 : 2, n, 0.8f);
        juce::MidiBuffer midi;
        const AllocationCounter allocations;
        processor.processBlock (buffer, midi);
        EXPECT_EQ (allocations.count(), 0u) << n;
    }

    for (auto slot : { Slot::vectorscope, Slot::polarSample, Slot::polarLevel, Slot::spectrum })
        processor.displayFeed.setView (slot, nullptr);
}
}
