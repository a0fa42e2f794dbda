// Cost of the three sound-field views: one paint of each at its smallest and
// largest size in the editor, while music-like pairs arrive between frames as
// the display feed delivers them, and pushSample per pair. The polar sample
// view paints with "Party" on and its sparks at their limit. Afterwards it
// prints each view's share of one core at 48 kHz and its timer rate. The
// heaviest layers are also drawn with the framework's own calls, to compare
// within one run on a busy machine.

#include "ShareOfCoreReport.h"
#include "SoundFieldSignals.h"
#include "displays/CanvasLines.h"
#include "displays/PolarGeometry.h"
#include "displays/PolarLevelComponent.h"
#include "displays/PolarSampleComponent.h"
#include "displays/VectorscopeComponent.h"
#include "displays/WebLines.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <limits>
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

    /** Starts the view and fills its history. */
    template <typename View>
    void start (View& view, int history)
    {
        view.setEnabled (true);
        feed (view, history);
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

/** The vectorscope with its history full, and what feeds it. */
struct FedScope
{
    FedScope() { feeder.start (view, VectorscopeComponent::numPoints); }
    void feed() { feeder.feed (view, pairsPerFrame); }

    VectorscopeComponent view;
    Feeder feeder;
};

void vectorscopePaint (benchmark::State& state)
{
    FedScope scope;
    const auto side = scopeSides[state.range (0)];
    paintFrames (state, scope.view, side, side, [&]
                 {
                     scope.feed();
                     scope.view.advanceFrame(); });
}

/** What the view's timer does on screen: the frame moves on, then only the
    area it asks for is cleared, as the window does, and painted. Reports
    the average share of the view that was repainted. */
template <typename View, typename BetweenFrames>
void timerFrames (benchmark::State& state, View& view, int width, int height, BetweenFrames betweenFrames)
{
    view.setSize (width, height);
    view.advanceFrame();
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    double pixels = 0.0;

    for (auto _ : state)
    {
        state.PauseTiming();
        betweenFrames();
        state.ResumeTiming();

        const juce::RectangleList<int> changed (view.advanceFrame());
        for (const auto& area : changed)
        {
            image.clear (area);
            pixels += (double) area.getWidth() * area.getHeight();
        }
        juce::Graphics g (image);
        g.reduceClipRegion (changed);
        view.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelData());
    }
    state.counters["area"] = benchmark::Counter (pixels / (double) width / height, benchmark::Counter::kAvgIterations);
}

void vectorscopeFrame (benchmark::State& state)
{
    FedScope scope;
    const auto side = scopeSides[state.range (0)];
    timerFrames (state, scope.view, side, side, [&]
                 { scope.feed(); });
}

/** A polar view started at one of its sizes, over a backdrop as the
    editor hands it one, and what feeds it. */
template <typename View>
struct PolarViewInEditor
{
    PolarViewInEditor (int width, int height)
    {
        view.setSize (width, height);
        juce::Image backdrop (juce::Image::RGB, width, height, false, juce::SoftwareImageType());
        backdrop.clear (backdrop.getBounds(), juce::Colour (0xFF1A0A2E));
        view.setBackdrop (backdrop);
        view.setEnabled (true);
    }

    void feed() { feeder.feed (view, pairsPerFrame); }

    View view;
    Feeder feeder;
};

/** The polar sample view with "Party" on, fed loud enough that sparks are
    born as fast as they die. */
struct PartyView : PolarViewInEditor<PolarSampleComponent>
{
    PartyView (int width, int height)
        : PolarViewInEditor (width, height)
    {
        view.partyButton.setToggleState (true, juce::sendNotificationSync);
        feeder.gain = 1.4f;
        while (! view.getParticles().isFull())
        {
            feed();
            view.animate();
        }
    }
};

/** The polar level view with its history filled. */
struct LevelView : PolarViewInEditor<PolarLevelComponent>
{
    LevelView (int width, int height)
        : PolarViewInEditor (width, height)
    {
        feeder.start (view, PolarLevelComponent::numPairs);
    }
};

void polarSamplePaint (benchmark::State& state)
{
    const auto [width, height] = polarSizes[state.range (0)];
    PartyView party (width, height);
    paintFrames (state, party.view, width, height, [&]
                 {
                     party.feed();
                     party.view.animate(); });
    state.counters["sparks"] = (double) party.view.getParticles().getParticles().size();
}

void polarSampleFrame (benchmark::State& state)
{
    const auto [width, height] = polarSizes[state.range (0)];
    PartyView party (width, height);
    timerFrames (state, party.view, width, height, [&]
                 { party.feed(); });
}

void polarLevelPaint (benchmark::State& state)
{
    const auto [width, height] = polarSizes[state.range (0)];
    LevelView level (width, height);
    paintFrames (state, level.view, width, height, [&]
                 {
                     level.feed();
                     level.view.nextFrame(); });
}

// The polar level view's tick on its own: the next frame taken from the
// pairs and drawn, which a whole paint then shows.
void polarLevelTick (benchmark::State& state)
{
    const auto [width, height] = polarSizes[state.range (0)];
    LevelView level (width, height);
    for (auto _ : state)
    {
        state.PauseTiming();
        level.feed();
        state.ResumeTiming();
        level.view.nextFrame();
    }
}

void polarLevelFrame (benchmark::State& state)
{
    const auto [width, height] = polarSizes[state.range (0)];
    LevelView level (width, height);
    timerFrames (state, level.view, width, height, [&]
                 { level.feed(); });
}

// The floor under the polar views: backdrop and grid, with nothing on it.
void polarLevelPaintSilent (benchmark::State& state)
{
    const auto [width, height] = polarSizes[state.range (0)];
    PolarViewInEditor<PolarLevelComponent> silent (width, height);
    paintFrames (state, silent.view, width, height, [] {});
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

// The three heavy layers drawn both ways on the same content at the largest
// size, so that the views' own drawing compares with the framework's calls
// in one run: 2048 dots, a web of faint hairlines, 90 spokes and 180 lines.
struct Layers
{
    Layers()
    {
        SoundFieldSignals::MusicLike music;
        for (int i = 0; i < 2048; ++i)
        {
            const auto pair = music.next();
            dots.push_back (VectorscopeComponent::screenPosition ({ pair.left, pair.right }, 486.0f, 486.0f));
            polar.push_back (PolarGeometry::positionOf (PolarGeometry::mapSample (pair.left, pair.right), frame));
        }

        // 22 recent dots reaching out to the later of 512 candidates.
        for (size_t a = 0; a < 88; a += 4)
            for (size_t b = a + 4; b < polar.size(); b += 16)
                if (polar[a].getDistanceFrom (polar[b]) < 0.8f * frame.radius)
                    web.push_back ({ polar[a], polar[b] });

        for (int i = 0; i < 180; ++i)
        {
            const auto angle = (float) i * juce::MathConstants<float>::pi / 179.0f - juce::MathConstants<float>::halfPi;
            const auto length = (0.2f + 0.3f * std::abs (std::sin (0.7f * (float) i))) * frame.radius;
            (i % 2 == 0 ? spokes : levelLines).push_back ({ frame.centre, PolarGeometry::pointAt (frame.centre, angle, length) });
            levelLines.push_back ({ frame.centre, PolarGeometry::pointAt (frame.centre, 0.5f * angle, 0.8f * length) });
        }
    }

    const PolarGeometry::Frame frame = PolarGeometry::frameFor (923.0f, 486.0f);
    std::vector<juce::Point<float>> dots, polar;
    std::vector<juce::Line<float>> web, spokes, levelLines;
};

const Layers& layers()
{
    static const Layers instance;
    return instance;
}

template <typename Draw>
void drawLayer (benchmark::State& state, int width, int height, Draw draw)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g (image);
        draw (g);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}

void dotsAsEllipses (benchmark::State& state)
{
    drawLayer (state, 486, 486, [] (juce::Graphics& g)
               {
                   g.setColour (juce::Colour (0xFF5B15B6));
                   for (const auto& p : layers().dots)
                       g.fillEllipse (p.x - 1.0f, p.y - 1.0f, 2.0f, 2.0f); });
}

void dotsOnCanvas (benchmark::State& state)
{
    DotCanvas canvas (2.0f);
    drawLayer (state, 486, 486, [&] (juce::Graphics& g)
               {
                   canvas.begin (486, 486);
                   for (const auto& p : layers().dots)
                       canvas.add (p.x, p.y, juce::Colour (0xFF5B15B6).getPixelARGB());
                   canvas.end (g); });
}

void webAsStrokes (benchmark::State& state)
{
    drawLayer (state, 923, 486, [] (juce::Graphics& g)
               {
                   for (const auto& line : layers().web)
                   {
                       g.setColour (juce::Colour (0xFF5B15B6).withAlpha (0.2f));
                       g.drawLine (line, 0.3f);
                   } });
    state.counters["lines"] = (double) layers().web.size();
}

void webAsSums (benchmark::State& state)
{
    DotCanvas canvas (2.0f);
    WebLines web (0.3f, std::numeric_limits<int>::max());
    drawLayer (state, 923, 486, [&] (juce::Graphics& g)
               {
                   canvas.begin (923, 486);
                   web.begin (923, 486, 0);
                   for (const auto& line : layers().web)
                       web.count (line.getStart(), line.getEnd());
                   const auto& lines = layers().web;
                   const auto share = web.share();
                   for (auto i = share.first; i < lines.size(); i += share.stride)
                       web.add (lines[i].getStart(), lines[i].getEnd(), 0, 0.2f);
                   web.paintInto (canvas, juce::Colour (0xFF5B15B6).getPixelARGB(), juce::Colour (0xFFC315FF).getPixelARGB());
                   canvas.end (g); });
}

void spokesAndLinesAsStrokes (benchmark::State& state)
{
    drawLayer (state, 923, 486, [] (juce::Graphics& g)
               {
                   g.setColour (juce::Colour (0x335B15B6));
                   for (const auto& line : layers().spokes)
                       g.drawLine (line, 4.0f);
                   g.setColour (juce::Colour (0xCC5B15B6));
                   for (const auto& line : layers().levelLines)
                       g.drawLine (line, 1.5f); });
}

void spokesAndLinesOnCanvas (benchmark::State& state)
{
    DotCanvas canvas (1.0f);
    drawLayer (state, 923, 486, [&] (juce::Graphics& g)
               {
                   canvas.begin (923, 486);
                   for (const auto& line : layers().spokes)
                       CanvasLines::draw (canvas, line.getStart(), line.getEnd(), 4.0f, juce::Colour (0x335B15B6).getPixelARGB());
                   for (const auto& line : layers().levelLines)
                       CanvasLines::draw (canvas, line.getStart(), line.getEnd(), 1.5f, juce::Colour (0xCC5B15B6).getPixelARGB());
                   canvas.end (g); });
}

/** Keeps each run's CPU time per iteration, in nanoseconds, by name. */
void printShares (const std::map<std::string, double>& ns)
{
    std::cout << "\nShare of one core at 48 kHz, " << pairsPerSecond << " pairs and " << framesPerSecond << " frames a second:\n"
              << "a timer's frame as the window paints it (what runs), and a whole paint with the view's tick:\n";

    struct View
    {
        const char* name;
        std::string frame, paint, push, tick;
    };
    const View views[] {
        { "vectorscope ", "vectorscopeFrame", "vectorscopePaint", "pushSample<VectorscopeComponent>", "" },
        { "polar sample", "polarSampleFrame", "polarSamplePaint", "pushSample<PolarSampleComponent>", "polarSampleAnimate" },
        { "polar level ", "polarLevelFrame", "polarLevelPaint", "pushSample<PolarLevelComponent>", "polarLevelTick/" },
    };

    for (const auto& view : views)
        for (const auto& [size, label] : { std::pair { 0, "760 x 650 " }, { 1, "1400 x 900" } })
        {
            const auto at = [&] (const std::string& name)
            { return ns.at (name + "/" + std::to_string (size)); };
            const auto push = ns.at (view.push) * pairsPerSecond * 1.0e-9;
            // A tick whose name ends in "/" has one per size.
            const auto tick = view.tick.empty() ? 0.0 : view.tick.back() == '/' ? at (view.tick.substr (0, view.tick.size() - 1))
                                                                                : ns.at (view.tick);
            const auto frame = at (view.frame), paint = at (view.paint);
            std::printf ("  %s, %s: frame %5.2f %% (%7.1f us), whole paint %5.2f %% (%7.1f us + tick %5.1f us), pushSample %4.0f ns\n",
                         view.name,
                         label,
                         100.0 * (frame * framesPerSecond * 1.0e-9 + push),
                         frame * 1.0e-3,
                         100.0 * ((paint + tick) * framesPerSecond * 1.0e-9 + push),
                         paint * 1.0e-3,
                         tick * 1.0e-3,
                         ns.at (view.push));
        }
}
}

BENCHMARK (vectorscopePaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (vectorscopeFrame)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarSamplePaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarSampleFrame)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarLevelPaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarLevelPaintSilent)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (pushSample<VectorscopeComponent>);
BENCHMARK (dotsAsEllipses)->Unit (benchmark::kMicrosecond);
BENCHMARK (dotsOnCanvas)->Unit (benchmark::kMicrosecond);
BENCHMARK (webAsStrokes)->Unit (benchmark::kMicrosecond);
BENCHMARK (webAsSums)->Unit (benchmark::kMicrosecond);
BENCHMARK (spokesAndLinesAsStrokes)->Unit (benchmark::kMicrosecond);
BENCHMARK (spokesAndLinesOnCanvas)->Unit (benchmark::kMicrosecond);
BENCHMARK (pushSample<PolarSampleComponent>);
BENCHMARK (pushSample<PolarLevelComponent>);
BENCHMARK (polarSampleAnimate)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarLevelTick)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (polarLevelFrame)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    return runBenchmarksAndPrintShares (argc, argv, printShares);
}
