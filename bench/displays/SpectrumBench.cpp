// Cost of the spectrum analyser: one analysis frame at each size, pushSample
// per pair with its frames included, and one paint at the spectrum's smallest
// and largest size in the editor. Afterwards it prints the share of one core
// the analyser takes at 48 kHz, analysis and painting together.

#include "ShareOfCoreReport.h"
#include "displays/FFTComponent.h"
#include "displays/SpectrumAnalysis.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

namespace
{
// Sets the material's time base, the analyser's sample rate and the share arithmetic in
// printShares, where nanoseconds per pair times 48000 pairs a second gives the fraction of one
// core.
constexpr double sampleRate = 48000.0;

// The spectrum's bounds in the editor at 760 x 650 and at 1400 x 900.
constexpr int smallWidth = 493, smallHeight = 303;
// PaintSetUp picks one of these pairs by its second benchmark argument: 0 for the small pair,
// anything else for the large one.
constexpr int largeWidth = 959, largeHeight = 566;

// Programme-like material: a few tones over quiet noise, different per side.
struct Material
{
    // Each call advances one sample: t is the sample count over the rate, so the 48000th call sits
    // at t = 1 s. Both sides carry the same tones, with the right at 0.7 of the left, and each
    // side takes its own noise draw, in the range ±0.025.
    std::pair<float, float> next()
    {
        const auto t = (double) n++ / sampleRate;
        const auto tones = 0.3 * std::sin (2.0 * juce::MathConstants<double>::pi * 220.0 * t) + 0.1 * std::sin (2.0 * juce::MathConstants<double>::pi * 3100.0 * t);
        const auto left = (float) tones + 0.05f * (random.nextFloat() - 0.5f);
        const auto right = (float) (0.7 * tones) + 0.05f * (random.nextFloat() - 0.5f);
        return { left, right };
    }

    // A fixed seed makes every run get the same noise.
    juce::Random random { 42 };
    long n = 0;
};

// Gives SpectrumAnalysis the same three ids and value that analyser gives the component through
// parameterChanged, so the bare frame benchmark runs with the same smoothing inputs.
SpectrumSmoothing::Settings defaultSmoothing()
{
    SpectrumSmoothing smoothing;
    for (const auto* id : { "fft_averaging", "fft_attack", "fft_release" })
        smoothing.apply (id, 2.0f);
    return smoothing.current();
}

// The first argument is an order passed to SpectrumFrameSize::forOrder. Filling the frame happens
// while timing is paused, so only analyseFrame and the read of the mid levels are measured.
void analysisFrame (benchmark::State& state)
{
    SpectrumAnalysis analysis;
    analysis.setSize (SpectrumFrameSize::forOrder ((int) state.range (0)), 2);
    const auto settings = defaultSmoothing();
    Material material;

    for (auto _ : state)
    {
        state.PauseTiming();
        // store is fed pairs until it returns true, which ends the fill for this iteration.
        for (auto full = false; ! full;)
        {
            const auto [left, right] = material.next();
            full = analysis.store (left, right);
        }
        state.ResumeTiming();

        analysis.analyseFrame (settings, sampleRate);
        benchmark::DoNotOptimize (analysis.getLevels (SpectrumAnalysis::mid).data());
    }
}

// Shared by pushSample and PaintSetUp: the component gets the rate, size and smoothing before it
// is enabled and sized.
std::unique_ptr<FFTComponent> analyser (int fftSize, int width, int height, bool allCurves)
{
    auto spectrum = std::make_unique<FFTComponent>();
    spectrum->setSampleRate (sampleRate);
    spectrum->setFftSize (fftSize);
    for (const auto* id : { "fft_averaging", "fft_attack", "fft_release" })
        spectrum->parameterChanged (id, 2.0f);
    spectrum->setEnabled (true);
    spectrum->setSize (width, height);

    // Buttons are indexed by SpectrumAnalysis's channel numbers: mid and side are always on, the
    // rest only when allCurves is set.
    for (std::size_t c = 0; c < spectrum->channelButtons.size(); ++c)
        spectrum->channelButtons[c].setToggleState (allCurves || c == SpectrumAnalysis::mid || c == SpectrumAnalysis::side, juce::dontSendNotification);

    return spectrum;
}

// Per pair, with the frames the pairs complete: the whole analysis cost.
void pushSample (benchmark::State& state)
{
    auto spectrum = analyser ((int) state.range (0), smallWidth, smallHeight, false);
    Material material;
    // 65536 pairs are made before timing starts, so building the material is not measured. The
    // size is a power of two, so masking with size - 1 wraps the index: i = 65536 reads pair 0.
    std::vector<std::pair<float, float>> pairs (1 << 16);
    for (auto& pair : pairs)
        pair = material.next();

    std::size_t i = 0;
    for (auto _ : state)
    {
        const auto& [left, right] = pairs[i++ & (pairs.size() - 1)];
        spectrum->pushSample (left, right);
    }
}

// Arguments: range(0) is the fft size, range(1) the large flag and range(2) all curves. large,
// width and height are declared before spectrum and image because their initialisers read them,
// and members initialise in declaration order.
struct PaintSetUp
{
    explicit PaintSetUp (const benchmark::State& state)
        : large (state.range (1) != 0)
        , width (large ? largeWidth : smallWidth)
        , height (large ? largeHeight : smallHeight)
        , spectrum (analyser ((int) state.range (0), width, height, state.range (2) != 0))
        , image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType())
    {
        // Twenty frames' worth of samples fill the display levels before any paint is timed.
        pushFrames (20);
    }

    void pushFrames (int numFrames)
    {
        // The hop is worked out from twice the number of mid display levels instead of from the
        // fft size argument; numFrames * hop pairs are then pushed, so pushFrames (1) pushes one
        // hop.
        const auto hop = SpectrumFrameSize::forOrder (SpectrumFrameSize::orderOf (2 * (int) levels (SpectrumAnalysis::mid).size())).hopSize();
        for (auto i = 0; i < numFrames * hop; ++i)
        {
            const auto [left, right] = material.next();
            spectrum->pushSample (left, right);
        }
    }

    // Returns a fresh copy filled by copyDisplayLevels.
    std::vector<float> levels (int channel) const
    {
        std::vector<float> copy;
        spectrum->copyDisplayLevels (channel, copy);
        return copy;
    }

    const bool large;
    const int width, height;
    std::unique_ptr<FFTComponent> spectrum;
    juce::Image image;
    Material material;
};

// The whole component, as after a resize or a click.
void paint (benchmark::State& state)
{
    // The image is cleared once; each iteration paints the whole component over the last result.
    PaintSetUp setUp (state);

    for (auto _ : state)
    {
        juce::Graphics g (setUp.image);
        setUp.spectrum->paintEntireComponent (g, false);
        benchmark::DoNotOptimize (setUp.image.getPixelData());
    }
}

// What a new frame repaints: in each band of the plot, the rows its curves
// and the previous ones cover.
void paintNewFrame (benchmark::State& state)
{
    PaintSetUp setUp (state);
    double pixels = 0.0;
    {
        juce::Graphics g (setUp.image);
        setUp.spectrum->paintEntireComponent (g, false);
    }

    for (auto _ : state)
    {
        // Pushing the frame and reading the refresh area are untimed; the pixel count adds up
        // every changed rectangle.
        state.PauseTiming();
        setUp.pushFrames (1);
        const auto changed = setUp.spectrum->getAreaToRefresh();
        for (const auto& area : changed)
            pixels += (double) area.getWidth() * area.getHeight();
        state.ResumeTiming();

        juce::Graphics g (setUp.image);
        g.reduceClipRegion (changed);
        setUp.spectrum->paintEntireComponent (g, false);
        benchmark::DoNotOptimize (setUp.image.getPixelData());
    }

    // As a share of the component's pixels.
    state.counters["area"] = pixels / (double) state.iterations() / (double) (setUp.image.getWidth() * setUp.image.getHeight());
}

/** Keeps each run's CPU time per iteration, in nanoseconds, by name. */
void printShares (const std::map<std::string, double>& ns)
{
    // For each size, analysisShare is nanoseconds per pair times pairs per second: 50 ns × 48000 ×
    // 1e-9 = 0.0024, printed as 0.24 %. (a) adds one whole paint per timer tick; (b) adds one
    // clipped paint per tick, capped at the frame rate by paintsPerSecond.
    std::cout << "\nShare of one core at 48 kHz: analysis, plus painting (a) the whole component at the timer's\n"
                 "rate, (b) what the component repaints: only when a frame is new, only the rows its curves cover in each band\n";

    for (const auto fftSize : { 2048, 16384 })
    {
        const auto frameSize = SpectrumFrameSize::forOrder (SpectrumFrameSize::orderOf (fftSize));
        const auto framesPerSecond = sampleRate / frameSize.hopSize();
        const auto timerRate = (double) frameSize.refreshRateHz;
        const auto paintsPerSecond = std::min (timerRate, framesPerSecond);
        const auto analysisShare = ns.at ("pushSample/" + std::to_string (fftSize)) * sampleRate * 1.0e-9;

        for (const auto& [large, label] : { std::pair { 0, "760 x 650 " }, { 1, "1400 x 900" } })
            for (const auto& [all, curves] : { std::pair { 0, "Mid + Side" }, { 1, "all five  " } })
            {
                // Keys follow the run names that ArgsProduct builds, in its order: size, large,
                // all, as in "paint/16384/1/0".
                const auto args = std::to_string (fftSize) + "/" + std::to_string (large) + "/" + std::to_string (all);
                const auto paintNs = ns.at ("paint/" + args), newFrameNs = ns.at ("paintNewFrame/" + args);
                const auto wholeAtTimer = analysisShare + paintNs * timerRate * 1.0e-9;
                const auto asRepainted = analysisShare + newFrameNs * paintsPerSecond * 1.0e-9;
                std::printf ("  %5d points, %s, %s: (a) %5.2f %% (%5.0f us at %2.0f Hz)   (b) %5.2f %% (%5.0f us at %4.1f Hz)   analysis alone %4.2f %%\n",
                             fftSize,
                             label,
                             curves,
                             100.0 * wholeAtTimer,
                             paintNs * 1.0e-3,
                             timerRate,
                             100.0 * asRepainted,
                             newFrameNs * 1.0e-3,
                             paintsPerSecond,
                             100.0 * analysisShare);
            }
    }
}
}

// DenseRange (10, 14) gives five runs, one per order 10 through 14.
BENCHMARK (analysisFrame)->DenseRange (10, 14)->Unit (benchmark::kMicrosecond);
// printShares reads only the 2048 and 16384 runs; the others are shown in the console output.
BENCHMARK (pushSample)->Arg (1024)->Arg (2048)->Arg (4096)->Arg (8192)->Arg (16384);
// 2 × 2 × 2 gives eight runs, matching the eight keys printShares builds per benchmark name.
BENCHMARK (paint)->ArgsProduct ({ { 2048, 16384 }, { 0, 1 }, { 0, 1 } })->Unit (benchmark::kMicrosecond);
BENCHMARK (paintNewFrame)->ArgsProduct ({ { 2048, 16384 }, { 0, 1 }, { 0, 1 } })->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    return runBenchmarksAndPrintShares (argc, argv, printShares);
}
