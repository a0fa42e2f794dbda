#include "JuceOversamplingPeer.h"
#include "derivedAudioPlugin.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr double rates[] = { 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 };
constexpr int blockSizes[] = { 64, 512, 4096 };

std::vector<double> noise (std::size_t count, unsigned seed)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<double> uniform (-0.5, 0.5);
    std::vector<double> v (count);
    for (auto& x : v)
        x = uniform (generator);
    return v;
}

void reportPerFrame (benchmark::State& state, int frames)
{
    state.SetItemsProcessed (state.iterations() * frames);
    state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * frames,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void sorvaneEngine (benchmark::State& state, double rate)
{
    const auto frames = static_cast<std::size_t> (state.range (0));
    auto engine = std::make_unique<derivedAudioPlugin>();
    engine->sampleRate = rate;
    engine->resetImpl();

    coder::array<double, 2> in (frames, 2), out;
    const auto samples = noise (2 * frames, 1);
    std::copy (samples.begin(), samples.end(), in.begin());

    for (auto _ : state)
    {
        engine->applyPropertyChanges();
        engine->stepImpl (in, out);
        benchmark::DoNotOptimize (out.data());
    }
    reportPerFrame (state, static_cast<int> (frames));
}

void juceOversampling (benchmark::State& state, double rate)
{
    const auto frames = static_cast<int> (state.range (0));
    JuceOversamplingPeer peer (rate, frames);
    auto left = noise (static_cast<std::size_t> (frames), 1);
    auto right = noise (static_cast<std::size_t> (frames), 2);

    for (auto _ : state)
    {
        peer.process (left.data(), right.data(), frames);
        benchmark::DoNotOptimize (left.data());
        // Keep the signal from decaying into denormals over millions of passes.
        left[0] = 0.25;
        right[0] = -0.25;
    }
    reportPerFrame (state, frames);
}

/** Collects ns per frame by (implementation, rate, block), to print the ratios. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            if (auto it = run.counters.find ("ns_per_frame"); it != run.counters.end())
                nsPerFrame[run.run_name.str()] = 1e9 * it->second.value;
        }
    }

    void printRatios() const
    {
        std::printf ("\n%-8s %6s %12s %12s %10s\n", "rate", "block", "ours ns/fr", "juce ns/fr", "ours/juce");
        for (double rate : rates)
            for (int block : blockSizes)
            {
                const auto key = [&] (const char* name)
                { return std::string (name) + "/" + std::to_string (static_cast<int> (rate)) + "/" + std::to_string (block); };
                const auto ours = nsPerFrame.find (key ("sorvane"));
                const auto juce = nsPerFrame.find (key ("juce_oversampling"));
                if (ours == nsPerFrame.end() || juce == nsPerFrame.end())
                    continue;
                std::printf ("%-8d %6d %12.1f %12.1f %10.3f\n", static_cast<int> (rate), block, ours->second, juce->second, ours->second / juce->second);
            }
    }

private:
    std::map<std::string, double> nsPerFrame;
};
}

int main (int argc, char** argv)
{
    for (double rate : rates)
    {
        const auto suffix = "/" + std::to_string (static_cast<int> (rate));
        for (int block : blockSizes)
        {
            benchmark::RegisterBenchmark (("sorvane" + suffix).c_str(), sorvaneEngine, rate)->Arg (block);
            benchmark::RegisterBenchmark (("juce_oversampling" + suffix).c_str(), juceOversampling, rate)->Arg (block);
        }
    }

    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
