/*
 * Times the engine's stepImpl against JuceOversamplingPeer at six rates and three block sizes,
 * both fed fresh noise and both reporting nanoseconds per frame. Peer settings are read from a
 * freshly reset engine at the same rate, so the two use the same coefficients and gains. main
 * registers the runs by name at runtime, and RatioReporter keeps their per-frame times and the
 * peak multiply-add rate. After every run it prints ours/juce per rate and block, then, at block
 * 512, the engine's time against a floor of counted multiply-adds divided by the peak rate.
 */
#include "JuceOversamplingPeer.h"
#include "PeakMultiplyAdds.h"
#include "converters/ConverterChoice.h"
#include "converters/ConverterDesigns.h"
#include "derivedAudioPlugin.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
// Keys in main, RatioReporter::find and printRatios are built from these rates cast to int, so
// 44100.0 becomes "44100".
constexpr double rates[] = { 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 };
constexpr int blockSizes[] = { 64, 512, 4096 };

/** A long stretch of noise; each iteration takes the next block of it, so
    neither side works on its own output or on the same numbers twice in a row. */
class FreshInput
{
public:
    // Each channel holds poolFrames + frames values: position stays below poolFrames, so a read of
    // frames values from any position stays in bounds.
    explicit FreshInput (std::size_t frames)
        : left (noise (poolFrames + frames, 1)), right (noise (poolFrames + frames, 2)) {}

    // take gets pointers into the pool and must copy its frames values before the next call.
    template <typename Take>
    void next (std::size_t frames, Take&& take)
    {
        take (left.data() + position, right.data() + position);
        // Stepping by frames + 17, modulo the pool, keeps blocks from lining up: with 512 frames
        // the reads start at 0, 529, 1058 and so on.
        position = (position + frames + 17) % poolFrames;
    }

private:
    static constexpr std::size_t poolFrames = 65536;

    static std::vector<double> noise (std::size_t count, unsigned seed)
    {
        // Fixed seeds, 1 and 2, give the two sides different but repeatable noise.
        std::mt19937 generator (seed);
        std::uniform_real_distribution<double> uniform (-0.5, 0.5);
        std::vector<double> v (count);
        for (auto& x : v)
            x = uniform (generator);
        return v;
    }

    std::vector<double> left, right;
    std::size_t position = 0;
};

// Regulation is switched off, and the engine is reset at this rate and block size before use;
// peerSettingsFor reads its fields afterwards.
std::unique_ptr<derivedAudioPlugin> engineAt (double rate, std::size_t frames)
{
    auto engine = std::make_unique<derivedAudioPlugin>();
    engine->regulate = false;
    engine->sampleRate = rate;
    engine->reserve (frames);
    engine->resetImpl();
    return engine;
}

/** The peer set up with the engine's own coefficients and gains at this rate. */
JuceOversamplingPeer::Settings peerSettingsFor (const derivedAudioPlugin& engine, double rate)
{
    // Decibels to gain: 20 dB gives 10, and -6 dB about 0.501.
    const auto db = [] (double x)
    { return std::pow (10.0, x / 20.0); };
    const double eps = std::numeric_limits<double>::epsilon();
    // The wet/dry percentage maps to 0 to π/2. At 50 %, sin and cos are both 0.7071 and their sum
    // is 1.414, so wet and dry come out at 0.5 each. At 0 %, the sum is 1, so wet is 0 and dry 1.
    const double theta = (engine.wetDryPercent.load() / 100.0) * (juce::MathConstants<double>::pi / 2.0);
    const double norm = std::max (std::sin (theta) + std::cos (theta), 1.0);

    // Settings is aggregate-initialised, so this list must follow its field order: factor, shelf,
    // lowpass, inputGain, direct, cross, focus, width, wet, dry, outputGain.
    return { coder::dsp::oversamplingFactor (rate),
             engine.shelfCoeffs,
             engine.lowpassCoeffs,
             db (engine.inputGainDb.load()),
             db (-(0.78 * engine.shelfBoostDb.load() + eps)),
             db (-(engine.feedbackDb.load() + eps)),
             db (engine.focusDb.load()),
             db (engine.widthDb.load()),
             std::sin (theta) / norm,
             std::cos (theta) / norm,
             db (-2.85 * engine.outputTrimDb) * db (engine.outputGainDb.load()) };
}

// kIsRate divides the frame count by the elapsed seconds, and kInvert flips it to seconds per
// frame. For example, 1000 iterations of 512 frames in 0.05 s gives 1.024e7 frames/s, or 97.7 ns
// once RatioReporter multiplies by 1e9.
void reportPerFrame (benchmark::State& state, int frames)
{
    state.SetItemsProcessed (state.iterations() * frames);
    state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * frames,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void sorvaneEngine (benchmark::State& state, double rate)
{
    const auto frames = static_cast<std::size_t> (state.range (0));
    auto engine = engineAt (rate, frames);
    FreshInput input (frames);
    coder::array<double, 2> in (frames, 2), out (frames, 2);
    juce::ScopedNoDenormals noDenormals;

    for (auto _ : state)
    {
        // Copying the fresh block happens inside timing, as it does for the peer, so both sides
        // pay for it.
        input.next (frames, [&] (const double* left, const double* right)
                    {
                        std::copy_n (left, frames, in.column (0));
                        std::copy_n (right, frames, in.column (1)); });
        engine->applyPropertyChanges();
        engine->stepImpl (in, out);
        benchmark::DoNotOptimize (out.data());
    }
    reportPerFrame (state, static_cast<int> (frames));
}

void juceOversampling (benchmark::State& state, double rate)
{
    const auto frames = static_cast<std::size_t> (state.range (0));
    const auto reference = engineAt (rate, frames);
    JuceOversamplingPeer peer (peerSettingsFor (*reference, rate), static_cast<int> (frames));
    FreshInput input (frames);
    std::vector<double> left (frames), right (frames);
    juce::ScopedNoDenormals noDenormals;

    for (auto _ : state)
    {
        // The peer works in place, so each iteration refills left and right from the pool first.
        input.next (frames, [&] (const double* l, const double* r)
                    {
                        std::copy_n (l, frames, left.data());
                        std::copy_n (r, frames, right.data()); });
        peer.process (left.data(), right.data(), static_cast<int> (frames));
        benchmark::DoNotOptimize (left.data());
        benchmark::DoNotOptimize (right.data());
    }
    reportPerFrame (state, static_cast<int> (frames));
}

void peakMultiplyAdds (benchmark::State& state)
{
    std::size_t total = 0;
    for (auto _ : state)
        total += runPeakMultiplyAdds (1 << 16);
    // Multiply-adds times 1e-9, as a rate over the elapsed seconds: 1e10 in one second reads as 10
    // per ns.
    state.counters["multiply_adds_per_ns"] = benchmark::Counter (static_cast<double> (total) * 1e-9, benchmark::Counter::kIsRate);
}

// Counts taps that are not exactly zero.
std::size_t nonzeroTaps (const double* taps, std::size_t count)
{
    return static_cast<std::size_t> (std::count_if (taps, taps + count, [] (double h)
                                                    { return h != 0.0; }));
}

/** The multiply-adds the engine does per host frame, both channels, with
    regulation off, counted from the kernels: the interpolator works every
    tap of its Factor - 1 dense branches plus one product for the centre
    branch; the decimator one product per nonzero tap; the cross-mix per
    channel and internal sample two biquads of five, the cross gain, the mix
    and the three-term matrix with the dry path; and the input and output gains. */
double multiplyAddsPerFrame (double rate)
{
    const auto factor = coder::dsp::oversamplingFactor (rate);
    // crossMixPerSample is 10 + 1 + 1 + 3 = 15.
    constexpr double channels = 2, crossMixPerSample = 2 * 5 + 1 + 1 + 3, gains = 2;

    double converters = 0.0;
    if (factor == 4)
        converters = 3 * 36 + 1 + static_cast<double> (nonzeroTaps (coder::dspcodegen::x4At44k.data(), coder::dspcodegen::x4At44k.size()));
    else if (factor == 2)
        converters = 1 * 14 + 1 + static_cast<double> (nonzeroTaps (coder::dspcodegen::x2At88k.data(), coder::dspcodegen::x2At88k.size()));

    // At factor 1 the converters count 0, giving 2 × (15 + 2) = 34 per frame. At factor 4 it is 2
    // × (109 + nonzero taps + 60 + 2).
    return channels * (converters + static_cast<double> (factor) * crossMixPerSample + gains);
}

/** Collects ns per frame by (implementation, rate, block), to print the ratios. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        // The console output comes first; the numbers are collected afterwards.
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            if (auto it = run.counters.find ("ns_per_frame"); it != run.counters.end())
                nsPerFrame[run.run_name.str()] = 1e9 * it->second.value;
            if (auto it = run.counters.find ("multiply_adds_per_ns"); it != run.counters.end())
                peakPerNs = it->second.value;
        }
    }

    // Rows with either side missing, read back as 0 from find, are left out. The floor table needs
    // peak_multiply_adds to have run. Example: 200 multiply-adds per frame at a peak of 10 per ns
    // gives a floor of 20 ns, so 100 ns for ours prints 5.0.
    void printRatios() const
    {
        std::printf ("\n%-8s %6s %12s %12s %10s\n", "rate", "block", "ours ns/fr", "juce ns/fr", "ours/juce");
        for (double rate : rates)
            for (int block : blockSizes)
            {
                const auto ours = find ("sorvane", rate, block), juce = find ("juce_oversampling", rate, block);
                if (ours > 0.0 && juce > 0.0)
                    std::printf ("%-8d %6d %12.1f %12.1f %10.3f\n", static_cast<int> (rate), block, ours, juce, ours / juce);
            }

        if (peakPerNs <= 0.0)
            return;
        std::printf ("\nOne core does %.1f multiply-adds per ns at the widest vectors used.\n", peakPerNs);
        std::printf ("%-8s %6s %14s %12s %12s %12s\n", "rate", "block", "mul-adds/fr", "floor ns/fr", "ours ns/fr", "ours/floor");
        for (double rate : rates)
            if (const auto ours = find ("sorvane", rate, 512); ours > 0.0)
            {
                const double work = multiplyAddsPerFrame (rate);
                std::printf ("%-8d %6d %14.0f %12.2f %12.1f %12.1f\n", static_cast<int> (rate), 512, work, work / peakPerNs, ours, ours / (work / peakPerNs));
            }
    }

private:
    double find (const char* name, double rate, int block) const
    {
        const auto key = std::string (name) + "/" + std::to_string (static_cast<int> (rate)) + "/" + std::to_string (block);
        const auto it = nsPerFrame.find (key);
        return it == nsPerFrame.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> nsPerFrame;
    double peakPerNs = 0.0;
};
}

int main (int argc, char** argv)
{
    benchmark::RegisterBenchmark ("peak_multiply_adds", peakMultiplyAdds);
    for (double rate : rates)
    {
        const auto suffix = "/" + std::to_string (static_cast<int> (rate));
        for (int block : blockSizes)
        {
            // Arg adds the block to the name, giving for instance "juce_oversampling/96000/4096".
            benchmark::RegisterBenchmark (("sorvane" + suffix).c_str(), sorvaneEngine, rate)->Arg (block);
            benchmark::RegisterBenchmark (("juce_oversampling" + suffix).c_str(), juceOversampling, rate)->Arg (block);
        }
    }

    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    // Ratios are printed after every selected benchmark has reported.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
