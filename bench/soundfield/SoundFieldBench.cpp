// Cost of the three sound-field views: one paint of each at its smallest and
// largest size in the editor, while music-like pairs arrive between frames as
// the display feed delivers them, and pushSample per pair. The polar sample
// view paints with "Party" on and its sparks at their limit. Afterwards it
// prints each view's share of one core at 48 kHz and its timer rate.

#include "SoundFieldSignals.h"
#include "displays/PolarLevelComponent.h"
#include "displays/PolarSampleComponent.h"
#include "displays/VectorscopeComponent.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

namespace
{
// Every tenth frame of 48 kHz audio, drained at about 60 Hz.
constexpr double pairsPerSecond = 4800.0;
constexpr double framesPerSecond = 1000.0 / 16.0;
constexpr int pairsPerFrame = 77;

// The views' sizes in the editor at 760 x 650 and at 1400 x 900.
constexpr int scopeSides[] { 223, 486 };
constexpr std::pair<int, int> polarSizes[] { { 423, 223 }, { 923, 486 } };

struct Feeder
{
    template <typename View>
    void feed (View& view, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const auto pair = music.next();
            view.pushSample (gain * pair.left, gain * pair.right);
        }
    }

    SoundFieldSignals::MusicLike music;
    float gain = 1.0f;
};

template <typename View, typename BetweenFrames>
void paintFrames (benchmark::State& state, View& view, int width, int height, BetweenFrames betweenFrames)
{
    view.setSize (width, height);
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        state.PauseTiming();
        betweenFrames();
        state.ResumeTiming();

        juce::Graphics g (image);
        view.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}

void vectorscopePaint (benchmark::State& state)
{
    VectorscopeComponent view;
    view.setEnabled (true);
    Feeder feeder;
    feeder.feed (view, VectorscopeComponent::numPoints);

    const auto side = scopeSides[state.range (0)];
    paintFrames (state, view, side, side, [&]
                 { feeder.feed (view, pairsPerFrame); });
}

void polarSamplePaint (benchmark::State& state)
{
    PolarSampleComponent view;
    const auto [width, height] = polarSizes[state.range (0)];
    view.setSize (width, height);
    view.setEnabled (true);
    view.partyButton.setToggleState (true, juce::sendNotificationSync);

    // Loud enough that sparks are born as fast as they die.
    Feeder feeder;
    feeder.gain = 1.4f;
    const auto frame = [&]
    {
        feeder.feed (view, pairsPerFrame);
        view.animate();
    };
    while (! view.getParticles().isFull())
        frame();

    paintFrames (state, view, width, height, frame);
    state.counters["sparks"] = (double) view.getParticles().getParticles().size();
}

void polarLevelPaint (benchmark::State& state)
{
    PolarLevelComponent view;
    view.setEnabled (true);
    Feeder feeder;
    feeder.feed (view, PolarLevelComponent::numPairs);

    const auto [width, height] = polarSizes[state.range (0)];
    paintFrames (state, view, width, height, [&]
                 { feeder.feed (view, pairsPerFrame); });
}

// The floor under the polar views: the grid and the per-frame work on silent
// pairs, with nothing to draw on the grid.
void polarLevelPaintSilent (benchmark::State& state)
{
    PolarLevelComponent view;
    view.setEnabled (true);
    const auto [width, height] = polarSizes[state.range (0)];
    paintFrames (state, view, width, height, [] {});
}

template <typename View>
void pushSample (benchmark::State& state)
{
    View view;
    view.setEnabled (true);
    Feeder feeder;

    for (auto _ : state)
        feeder.feed (view, 1);
}

void polarSampleAnimate (benchmark::State& state)
{
    PolarSampleComponent view;
    view.setSize (polarSizes[1].first, polarSizes[1].second);
    view.setEnabled (true);
    Feeder feeder;

    for (auto _ : state)
    {
        state.PauseTiming();
        feeder.feed (view, pairsPerFrame);
        state.ResumeTiming();
        view.animate();
    }
}

/** Keeps each run's CPU time per iteration, in nanoseconds, by name. */
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime() * 1.0e9 / benchmark::GetTimeUnitMultiplier (run.time_unit);
        ConsoleReporter::ReportRuns (runs);
    }

    std::map<std::string, double> nanoseconds;
};

void printShares (const std::map<std::string, double>& ns)
{
    std::cout << "\nShare of one core at 48 kHz, " << pairsPerSecond << " pairs and " << framesPerSecond << " frames a second:\n";

    struct View
    {
        const char* name;
        std::string paint, push, perFrame;
    };
    const View views[] {
        { "vectorscope ", "vectorscopePaint", "pushSample<VectorscopeComponent>", "" },
        { "polar sample", "polarSamplePaint", "pushSample<PolarSampleComponent>", "polarSampleAnimate" },
        { "polar level ", "polarLevelPaint", "pushSample<PolarLevelComponent>", "" },
    };

    for (const auto& view : views)
        for (const auto& [size, label] : { std::pair { 0, "760 x 650 " }, { 1, "1400 x 900" } })
        {
            const auto paint = ns.at (view.paint + "/" + std::to_string (size));
            const auto push = ns.at (view.push);
            const auto perFrame = view.perFrame.empty() ? 0.0 : ns.at (view.perFrame);
            const auto share = (paint + perFrame) * framesPerSecond * 1.0e-9 + push * pairsPerSecond * 1.0e-9;
            std::printf ("  %s, %s: %5.2f %% (paint %7.1f us, per-frame tick %5.1f us, pushSample %5.0f ns)\n",
                         view.name,
                         label,
                         100.0 * share,
                         paint * 1.0e-3,
                         perFrame * 1.0e-3,
                         push);
        }
}
}

BENCHMARK (vectorscopePaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarSamplePaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarLevelPaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarLevelPaintSilent)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (pushSample<VectorscopeComponent>);
BENCHMARK (pushSample<PolarSampleComponent>);
BENCHMARK (pushSample<PolarLevelComponent>);
BENCHMARK (polarSampleAnimate)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceGui;
    benchmark::Initialize (&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();

    try
    {
        printShares (reporter.nanoseconds);
    }
    catch (const std::out_of_range&)
    {
        std::cout << "\n(run every benchmark for the shares of one core)\n";
    }
    return 0;
}
