/*
 * Stress tests for the engine's block processing, each driving `stepImpl` on engines built by
 * `engineAt` and checking outputs and internal fields. They cover recovery from a NaN or infinite
 * input sample, empty blocks that must leave every state alone, single blocks longer than the
 * input FIFO, zero allocations once storage is reserved or grown, a size small enough for a thread
 * stack, and property writes racing the audio thread. The empty-block and long-block tests compare
 * two engines given the same stream, so any state the odd block disturbed shows up as differing
 * output.
 */
#include "AllocationCounter.h"
#include "EngineTestSupport.h"
#include "derivedAudioPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

using namespace engine_test;

namespace
{
// Sets the rate before calling `resetImpl`, so the reset runs at that rate, and returns a
// heap-allocated engine.
std::unique_ptr<derivedAudioPlugin> engineAt (double rate)
{
    auto engine = std::make_unique<derivedAudioPlugin>();
    engine->sampleRate = rate;
    engine->resetImpl();
    return engine;
}

bool allFinite (const Array& a)
{
    return std::all_of (a.begin(), a.end(), [] (double x)
                        { return std::isfinite (x); });
}
}

// One bad sample must not silence the engine for good: the recursive states it
// reaches are put back once its block is done.
TEST (EngineSafety, RecoversFromANonFiniteInputSample)
{
    // Every rate is tried with both a NaN and an infinity, giving ten separate cases.
    for (double rate : { 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
        for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
        {
            SCOPED_TRACE (std::to_string (rate) + " " + std::to_string (bad));
            auto engine = engineAt (rate);
            const auto input = noise (4 * 256, 6, 0.5);
            Array block = toArray (input, 0, 256), out;

            // Only one sample, frame 100 of the left channel, is made non-finite.
            block (100, 0) = bad;
            engine->stepImpl (block, out);
            // The bad block itself is expected to carry the bad value through to its output.
            EXPECT_FALSE (allFinite (out));

            // The converters span 35 frames: the next block may still carry the bad sample's tail.
            engine->stepImpl (toArray (input, 256, 256), out);
            // The third and fourth blocks, starting at frames 512 and 768, must both be entirely
            // finite.
            for (std::size_t first : { 512u, 768u })
            {
                engine->stepImpl (toArray (input, first, 256), out);
                EXPECT_TRUE (allFinite (out));
            }
            // A nonzero sample in the last block shows the engine was not left muted after
            // recovering.
            EXPECT_GT (std::abs (out (200, 0)), 0.0);
        }
}

TEST (EngineSafety, AnEmptyBlockMovesNothing)
{
    auto engine = engineAt (44100.0);
    // This second engine sees the same first block but never the empty one, so it serves as the
    // baseline for the undisturbed state.
    auto untouched = engineAt (44100.0);
    const auto input = noise (600, 12);

    Array out, empty (0, 2);
    engine->stepImpl (toArray (input, 0, 300), out);
    untouched->stepImpl (toArray (input, 0, 300), out);

    const auto gain = engine->regulatorGain;
    engine->stepImpl (empty, out);
    EXPECT_EQ (out.size (0), 0u);
    EXPECT_EQ (engine->regulatorGain, gain);
    // Equal write pointers show the empty block pushed no frames into the input FIFO.
    EXPECT_EQ (engine->inputFifo.fifoWritePointer, untouched->inputFifo.fifoWritePointer);

    Array a, b;
    engine->stepImpl (toArray (input, 300, 300), a);
    untouched->stepImpl (toArray (input, 300, 300), b);
    // Bit-identical outputs on the following block prove the empty call changed nothing that
    // affects processing.
    EXPECT_TRUE (std::equal (a.begin(), a.end(), b.begin()));
}

TEST (EngineSafety, BlocksLongerThanTheFifoArriveWhole)
{
    // Five frames more than the FIFO holds, all passed in a single call.
    const std::size_t frames = static_cast<std::size_t> (InputFifo::capacity) + 5;
    const auto input = noise (frames, 21, 0.5);

    // Without regulation the output does not depend on how the stream is split.
    auto whole = engineAt (192000.0);
    auto pieces = engineAt (192000.0);
    whole->regulate = false;
    pieces->regulate = false;

    Array out;
    whole->stepImpl (toArray (input), out);
    ASSERT_EQ (out.size (0), frames);
    EXPECT_EQ (whole->inputFifo.fifoOverrunCount, 0);
    EXPECT_EQ (whole->inputFifo.fifoUnderrunCount, 0);

    // The same stream split into 4096-frame blocks gives the reference; with regulation off, block
    // boundaries should not change a single sample.
    const auto expected = runInBlocks (input, { 4096 }, [&] (const Array& in, Array& o)
                                       { pieces->stepImpl (in, o); });
    double worst = 0.0;
    for (std::size_t i = 0; i < frames; ++i)
        worst = std::max (worst, std::abs (out (i, 1) - expected.right[i]));
    EXPECT_LE (worst, 1e-12);
    // A nonzero final frame shows the tail of the long block was really processed and not left as
    // zeros.
    EXPECT_NE (out (frames - 1, 1), 0.0);
}

// Either reserved up front or grown by the largest block seen, the working
// storage is never allocated again on the audio thread.
TEST (EngineSafety, ProcessingAllocatesNothingForBlocksThatFit)
{
    for (bool reserveUpFront : { true, false })
        for (double rate : { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
        {
            SCOPED_TRACE (std::to_string (rate) + (reserveUpFront ? " reserved" : " grown"));
            auto engine = engineAt (rate);
            Array out;
            // Room for 4096 frames times two channels, so resizing `out` never allocates during
            // the counted loop.
            out.reserve (2 * 4096);
            if (reserveUpFront)
                engine->reserve (4096);
            else
                engine->stepImpl (toArray (noise (4096, 1)), out);

            const auto input = noise (4096, 2);
            std::vector<Array> blocks;
            // Sizes include 1, odd lengths, the full 4096 and the empty block.
            for (std::size_t n : { 1u, 3u, 31u, 512u, 4096u, 0u })
                blocks.push_back (toArray (input, 0, n));

            // The blocks are built before the counter is created, so only the processing loop
            // below runs while it exists.
            AllocationCounter counter;
            for (const auto& block : blocks)
                for (bool bypass : { false, true, false })
                {
                    engine->bypass = bypass;
                    engine->lowpassCutoffHz = 900.0;
                    engine->propertyChanged (true);
                    engine->applyPropertyChanges();
                    engine->stepImpl (block, out);
                }
            EXPECT_EQ (counter.count(), 0u);
        }
}

TEST (EngineSafety, AnEngineFitsOnAThreadStack)
{
    // 64 KiB is the ceiling the test allows for the engine object itself.
    static_assert (sizeof (derivedAudioPlugin) < 64 * 1024, "the FIFO storage must not be embedded");
    derivedAudioPlugin onStack;
    Array in (16, 2), out;
    std::fill (in.begin(), in.end(), 0.1);
    onStack.stepImpl (in, out);
    EXPECT_TRUE (allFinite (out));
}

// A property stored while the audio thread designs must never be lost: once the
// writer stops, the next block boundary leaves coefficients for the last value.
TEST (EngineSafety, NoPropertyChangeIsLostWhileTheAudioThreadDesigns)
{
    auto engine = engineAt (44100.0);
    engine->initState = 1;
    std::atomic<bool> writing { true };

    // The audio thread alternates applying pending changes and processing 32-frame blocks for as
    // long as the writer runs.
    std::thread audio ([&]
                       {
                           Array in (32, 2), out;
                           std::fill (in.begin(), in.end(), 0.1);
                           while (writing.load())
                           {
                               engine->applyPropertyChanges();
                               engine->stepImpl (in, out);
                           } });

    // Cutoffs cycle through 300 to 799 Hz, 20000 writes in all.
    for (int i = 0; i < 20000; ++i)
    {
        engine->lowpassCutoffHz = 300.0 + (i % 500);
        engine->propertyChanged (true);
    }
    // 1234 Hz lies outside the cycled range, so matching coefficients can only come from this last
    // write.
    engine->lowpassCutoffHz = 1234.0;
    engine->propertyChanged (true);
    writing = false;
    audio.join();

    // One more apply on this thread, after the join, stands in for the next block boundary.
    engine->applyPropertyChanges();
    auto fresh = engineAt (44100.0);
    fresh->lowpassCutoffHz = 1234.0;
    fresh->calculateCoefficients();
    // The reference is a fresh engine that designs directly for 1234 Hz, with no race involved.
    EXPECT_EQ (engine->lowpassCoeffs, fresh->lowpassCoeffs);
}
