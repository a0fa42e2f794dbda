/*
 * Times the stereo processing at 44.1, 48 and 96 kHz with Google Benchmark, on 512-frame blocks of
 * fixed noise. engineStep drives derivedAudioPlugin directly through resetImpl and stepImpl.
 * processBlock runs the whole SorvanePluginAudioProcessor in double and in float, optionally with
 * a NullView attached to four display-feed slots. Each run ends in countFrames, which turns the
 * iteration count into frames processed and time per frame.
 */
#include "SorvanePluginPluginProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int blockSize = 512;

// Seed 1 gives the same two channels of samples in [-0.5, 0.5) on every run, so each benchmark
// sees identical input.
template <typename Sample>
juce::AudioBuffer<Sample> noise (int numSamples)
{
    juce::AudioBuffer<Sample> buffer (2, numSamples);
    juce::Random random (1);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (c, i, static_cast<Sample> (random.nextFloat() - 0.5f));
    return buffer;
}

void countFrames (benchmark::State& state)
{
    state.SetItemsProcessed (state.iterations() * blockSize);
    // With kIsRate and kInvert the counter reports time divided by frames. For example, 1000
    // iterations are 512000 frames, and over 0.1 s that reads as about 195 ns per frame.
    state.counters["per_frame"] = benchmark::Counter (static_cast<double> (state.iterations() * blockSize),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/** The engine alone: one step per block, fed a fresh copy of the same input. */
void engineStep (benchmark::State& state)
{
    auto engine = std::make_unique<derivedAudioPlugin>();
    // range(0) is the sample rate passed by Arg below, and it is set ahead of resetImpl so that
    // the reset runs with the rate under test.
    engine->sampleRate = static_cast<double> (state.range (0));
    engine->resetImpl();

    const auto source = noise<double> (blockSize);
    coder::array<double, 2> input (blockSize, 2), output;
    // One untimed step comes first, so the cost of the engine's first call stays out of the loop.
    engine->stepImpl (input, output);

    for (auto _ : state)
    {
        for (int c = 0; c < 2; ++c)
            std::copy_n (source.getReadPointer (c), blockSize, input.column (static_cast<std::size_t> (c)));
        engine->stepImpl (input, output);
        benchmark::DoNotOptimize (output.data());
    }
    countFrames (state);
}

struct NullView : AnalysisView
{
    // Adding the pair and hiding the sum from the optimiser keeps each push from being elided,
    // while drawing nothing.
    void pushSample (float left, float right) override { benchmark::DoNotOptimize (left + right); }
    void setEnabled (bool) override {}
};

/** The processor's whole block, fed a fresh copy of the same input; with the
    display feed on, the views are drained outside the timing, as the message
    thread would. */
template <typename Sample>
void processBlock (benchmark::State& state, bool feedViews)
{
    // Declared before the processor, so the framework is initialised for the processor's whole
    // life and torn down only after it.
    juce::ScopedJuceInitialiser_GUI juce;
    SorvanePluginAudioProcessor processor;
    processor.prepareToPlay (static_cast<double> (state.range (0)), blockSize);

    NullView view;
    using Slot = DisplayFeed::Slot;
    const auto slots = { Slot::vectorscope, Slot::polarSample, Slot::polarLevel, Slot::spectrum };
    if (feedViews)
        for (auto slot : slots)
            processor.displayFeed.setView (slot, &view);

    const auto source = noise<Sample> (blockSize);
    juce::AudioBuffer<Sample> buffer (2, blockSize);
    juce::MidiBuffer midi;
    int blocksQueued = 0;

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));

        // The counter advances only when feedViews is set, so the plain runs never pause the
        // clock. Sixteen blocks are 8192 frames between drains.
        if (feedViews && ++blocksQueued == 16)
        {
            state.PauseTiming();
            processor.displayFeed.drain();
            blocksQueued = 0;
            state.ResumeTiming();
        }
    }
    countFrames (state);

    // Locals are destroyed in reverse order, so view dies before processor; clearing the slots
    // here leaves the feed holding no pointer to it.
    for (auto slot : slots)
        processor.displayFeed.setView (slot, nullptr);
}

void processDouble (benchmark::State& state) { processBlock<double> (state, false); }
void processFloat (benchmark::State& state) { processBlock<float> (state, false); }
void processDoubleFeedingViews (benchmark::State& state) { processBlock<double> (state, true); }
void processFloatFeedingViews (benchmark::State& state) { processBlock<float> (state, true); }
}

// Each Arg is a sample rate, read back inside the benchmark through state.range(0).
BENCHMARK (engineStep)->Arg (44100)->Arg (48000)->Arg (96000);
BENCHMARK (processDouble)->Arg (44100)->Arg (48000)->Arg (96000);
BENCHMARK (processFloat)->Arg (44100)->Arg (48000)->Arg (96000);
BENCHMARK (processDoubleFeedingViews)->Arg (44100)->Arg (48000)->Arg (96000);
BENCHMARK (processFloatFeedingViews)->Arg (44100)->Arg (48000)->Arg (96000);

BENCHMARK_MAIN();
