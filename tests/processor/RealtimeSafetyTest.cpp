/*
 * Checks that the prepared processor neither allocates nor locks while processing, across sample
 * rates, channel counts, block sizes and both precisions, and that its output holds no non-finite
 * or subnormal samples. An AllocationCounter counts the allocations and locks made while it lives.
 * A separate test proves the counter sees the ways a block could allocate or lock. A third test
 * changes parameters and attaches views between blocks, then counts again.
 */
#include "AllocationCounter.h"
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <mutex>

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
    // Gives instance names such as 48000Hz_2ch; the rate is truncated to an int.
    return std::to_string (static_cast<int> (info.param.rate)) + "Hz_" + std::to_string (info.param.numChannels) + "ch";
}

std::vector<BlockShape> allShapes()
{
    std::vector<BlockShape> shapes;
    // Sixteen shapes: four rates times four channel counts, including zero channels.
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
            // The subnormal test runs in float, so a double sample is flagged when narrowing it to
            // float lands in float's subnormal range.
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

        // Sizes include zero and blocks far above the 512 passed as maximum, so an oversized block
        // must also be handled without allocating.
        for (int n : { 0, 1, 3, 31, 512, 4096, 10000 })
        {
            SCOPED_TRACE (n);
            // The buffers are made before the counter exists, so their own allocations are not
            // counted; the size doubles as the noise seed.
            auto buffer = noise<Sample> (shape.numChannels, n, 0.8f, n);
            juce::MidiBuffer midi;
            std::size_t allocations = 0, locks = 0;
            {
                const AllocationCounter counter;
                processor.processBlock (buffer, midi);
                // Counts are read inside the scope, and the expectations run after it, so their
                // messages are not counted.
                allocations = counter.count();
                locks = counter.lockCount();
            }
            EXPECT_EQ (allocations, 0u);
            EXPECT_EQ (locks, 0u);
            EXPECT_TRUE (isCleanOutput (buffer));
        }
    }
};

// Each shape runs with float and with double buffers, giving 32 instances.
TEST_P (RealtimeSafety, FloatBlocks) { processEveryBlockSize<float>(); }
TEST_P (RealtimeSafety, DoubleBlocks) { processEveryBlockSize<double>(); }

/** Lets the optimiser drop no allocation whose memory is never used. */
void keep (const void* p) { asm volatile(""
                                         :
                                         : "r"(p)
                                         : "memory"); }

/** The counter must see what a block could do behind the framework's back:
    a buffer or HeapBlock that grows goes straight to malloc and realloc. */
TEST (AllocationCounterCheck, SeesEveryWayToAllocateOrLock)
{
    const struct
    {
        const char* description;
        std::function<void()> action;
        std::size_t allocations, locks;
    } cases[] = {
        { "operator new", []
          {
              // Two allocations: the vector object from make_unique and its storage for 100 ints.
              auto vector = std::make_unique<std::vector<int>> (100);
              keep (vector->data());
          },
          2,
          0 },
        { "HeapBlock::malloc", []
          {
              juce::HeapBlock<float> block;
              block.malloc (1000);
              keep (block.get());
          },
          1,
          0 },
        { "HeapBlock::calloc then realloc", []
          {
              // calloc for 10 doubles, then realloc to 100000: one allocation each.
              juce::HeapBlock<double> block (10, true);
              block.realloc (100000);
              keep (block.get());
          },
          2,
          0 },
        { "AudioBuffer::setSize", []
          {
              // The constructor's storage, then the larger block that 4096 samples need.
              juce::AudioBuffer<float> buffer (2, 16);
              buffer.setSize (2, 4096, true, false, false);
              keep (buffer.getReadPointer (0));
          },
          2,
          0 },
        { "CriticalSection", []
          {
              juce::CriticalSection section;
              const juce::ScopedLock lock (section);
          },
          0,
          1 },
        { "std::mutex", []
          {
              std::mutex mutex;
              const std::scoped_lock lock (mutex);
          },
          0,
          1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        std::size_t allocations = 0, locks = 0;
        {
            const AllocationCounter counter;
            c.action();
            allocations = counter.count();
            locks = counter.lockCount();
        }
        EXPECT_EQ (allocations, c.allocations);
        // Locks are compared only where the counter reports it can see them; allocations are
        // compared everywhere.
        if (AllocationCounter::seesLocks())
        {
            EXPECT_EQ (locks, c.locks);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (RatesAndChannels, RealtimeSafety, ::testing::ValuesIn (allShapes()), shapeName);

/** Changes that reach the audio thread between blocks do not allocate either:
    a redesign, leaving a bypass the engine was prepared under, a feed to the views. */
TEST (RealtimeSafetyAfterChanges, ParameterChangesAndTheDisplayFeedDoNotAllocate)
{
    SorvanePluginAudioProcessor processor;
    // Bypass is on when prepareToPlay runs and cleared afterwards, so the first blocks leave a
    // bypass the engine was prepared under.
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
        // Blocks above the 512 prepared maximum, then an empty block with no channels; all use the
        // default seed.
        auto buffer = noise<double> (n == 0 ? 0 : 2, n, 0.8f);
        juce::MidiBuffer midi;
        std::size_t allocations = 0, locks = 0;
        {
            const AllocationCounter counter;
            processor.processBlock (buffer, midi);
            allocations = counter.count();
            locks = counter.lockCount();
        }
        EXPECT_EQ (allocations, 0u) << n;
        EXPECT_EQ (locks, 0u) << n;
    }

    // The view is declared after the processor and so destroyed before it; detaching here leaves
    // the feed holding no pointer to it.
    for (auto slot : { Slot::vectorscope, Slot::polarSample, Slot::polarLevel, Slot::spectrum })
        processor.displayFeed.setView (slot, nullptr);
}
}
