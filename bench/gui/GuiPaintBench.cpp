// Cost of one paint of each look-and-feel control and meter at the size the
// editor gives it, drawn by the software renderer into an image.

#include "displays/AtomicTextMeter.h"
#include "displays/HMeterValues.h"
#include "displays/HorizontalMeter.h"
#include "displays/PolarityLines.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <benchmark/benchmark.h>

namespace
{
// A function-local static shared by every benchmark, built on first use, which happens after main
// has started JUCE.
ZovOdeLookAndFeel& lookAndFeel()
{
    static ZovOdeLookAndFeel instance;
    return instance;
}

void paintRepeatedly (benchmark::State& state, juce::Component& component, int width, int height)
{
    component.setLookAndFeel (&lookAndFeel());
    component.setSize (width, height);
    // The image is cleared once, and each paint draws over the previous one.
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        juce::Graphics g (image);
        component.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelData());
    }

    // Clearing the look and feel before returning leaves the component as it was before.
    component.setLookAndFeel (nullptr);
}

// A level that moves every frame, as programme material does.
std::function<float()> movingLevel()
{
    // frame is captured by value in a mutable lambda, so each call moves on one step. The level is
    // -30 + 20 sin(0.1 k): -30 at k = 0, ranging between -50 and -10.
    return [frame = 0]() mutable
    { return -30.0f + 20.0f * std::sin (0.1f * (float) frame++); };
}

void barMeter (benchmark::State& state)
{
    // The three flags match meterFrames' doubleFill, hideBar and showValue; this benchmark sets
    // all three off.
    Gui::HorizontalMeter meter (movingLevel(), false, false, false);
    paintRepeatedly (state, meter, 30, 223);
}

void doubleFilledBarMeter (benchmark::State& state)
{
    Gui::HorizontalMeter meter (movingLevel(), true, false, false);
    paintRepeatedly (state, meter, 30, 223);
}

void peakValueMeter (benchmark::State& state)
{
    Gui::HorizontalMeter meter (movingLevel(), false, true, true);
    paintRepeatedly (state, meter, 30, 223);
}

// What a meter costs per frame on screen: its ballistics move on, then only
// the area it asks for is drawn.
void meterFrames (benchmark::State& state, bool doubleFill, bool hideBar, bool showValue)
{
    Gui::HorizontalMeter meter (movingLevel(), doubleFill, hideBar, showValue);
    meter.setSize (30, 223);
    juce::Image image (juce::Image::ARGB, 30, 223, true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        const auto changed = meter.advanceFrame();

        // An empty area skips the paint but still counts as an iteration, so the mean includes
        // idle frames.
        if (changed.isEmpty())
            continue;

        juce::Graphics g (image);
        g.reduceClipRegion (changed);
        meter.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}

void barMeterFrame (benchmark::State& state) { meterFrames (state, false, false, false); }
void doubleFilledBarMeterFrame (benchmark::State& state) { meterFrames (state, true, false, false); }
void peakValueMeterFrame (benchmark::State& state) { meterFrames (state, false, true, true); }

// The editor's backdrop under what one frame repaints at 1400 x 900: the
// meters' changed rows only (0), with a vectorscope cloud too (1), the cloud
// alone (2), or the meters and a spectrum's bands (3), drawn three ways into
// a window-sized image clipped as the window clips it.
juce::RectangleList<int> frameAreas (int kind)
{
    juce::RectangleList<int> areas;
    if (kind == 2)
        return juce::Rectangle<int> { 640, 330, 110, 170 };
    if (kind == 3)
        for (int band = 0; band < 15; ++band)
            areas.addWithoutMerging ({ 270 + 64 * band, 330 + 9 * band, 64, 60 + (band % 3) * 20 });
    for (const auto x : { 43, 98, 1283, 1338 })
        areas.addWithoutMerging ({ x, 380 + x % 40, 30, 12 });
    areas.addWithoutMerging ({ 43, 852, 30, 16 });
    areas.addWithoutMerging ({ 1338, 852, 30, 16 });
    if (kind == 1)
        areas.addWithoutMerging ({ 640, 330, 110, 170 });
    return areas;
}

template <typename Draw>
void drawBackdrop (benchmark::State& state, Draw draw)
{
    // The gradient backdrop is drawn once, outside timing.
    juce::Image backdrop (juce::Image::RGB, 1400, 900, false);
    {
        juce::Graphics g (backdrop);
        g.setGradientFill (juce::ColourGradient (juce::Colours::darkblue, 0.0f, 0.0f, juce::Colours::purple, 1400.0f, 900.0f, false));
        g.fillAll();
    }
    juce::Image window (juce::Image::ARGB, 1400, 900, true, juce::SoftwareImageType());
    const auto areas = frameAreas ((int) state.range (0));

    for (auto _ : state)
    {
        // A fresh renderer each iteration, clipped to the areas, so every draw is confined to
        // them.
        juce::LowLevelGraphicsSoftwareRenderer context (window, {}, areas);
        juce::Graphics g (context);
        draw (g, backdrop);
        benchmark::DoNotOptimize (window.getPixelData());
    }
}

void backdropWhole (benchmark::State& state)
{
    // Draws the whole image, leaving the renderer's clip to limit the work.
    drawBackdrop (state, [] (juce::Graphics& g, const juce::Image& backdrop)
                  { g.drawImageAt (backdrop, 0, 0); });
}

void backdropUnderClipBounds (benchmark::State& state)
{
    drawBackdrop (state, [] (juce::Graphics& g, const juce::Image& backdrop)
                  {
                      // Clip bounds are the box around all the areas. For kind 0 that is x 43 to
                      // 1368 and y 383 to 868, 1325 × 485, far more than the rectangles
                      // themselves.
                      const auto area = g.getClipBounds();
                      g.drawImage (backdrop, area.getX(), area.getY(), area.getWidth(), area.getHeight(), area.getX(), area.getY(), area.getWidth(), area.getHeight()); });
}

void backdropAsTiledFill (benchmark::State& state)
{
    drawBackdrop (state, [] (juce::Graphics& g, const juce::Image& backdrop)
                  {
                      // A tile anchored at 0, 0 keeps fill pixels aligned with the backdrop.
                      g.setTiledImageFill (backdrop, 0, 0, 1.0f);
                      g.fillRect (g.getClipBounds()); });
}

void numericReadout (benchmark::State& state)
{
    Gui::AtomicTextMeter readout (movingLevel());
    paintRepeatedly (state, readout, 30, 20);
}

void meterScale (benchmark::State& state)
{
    Gui::HMeterValues scale;
    paintRepeatedly (state, scale, 20, 223);
}

void polarityIndicator (benchmark::State& state)
{
    PolarityLine indicator;
    indicator.value = 0.4f;
    paintRepeatedly (state, indicator, 40, 200);
}

void rotaryKnob (benchmark::State& state)
{
    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::TextBoxBelow);
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 75, 20);
    // The rotary arc runs from 1.2π to 2.8π, and true makes it stop at the ends.
    knob.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
    knob.setRange (20.0, 8000.0);
    knob.setValue (700.0);
    paintRepeatedly (state, knob, 100, 100);
}

void linearSlider (benchmark::State& state)
{
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::TextBoxRight);
    slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 75, 20);
    slider.setValue (0.3);
    paintRepeatedly (state, slider, 200, 40);
}

void toggleButton (benchmark::State& state)
{
    juce::ToggleButton toggle ("Regulate");
    toggle.setToggleState (true, juce::dontSendNotification);
    paintRepeatedly (state, toggle, 110, 30);
}

void textButton (benchmark::State& state)
{
    juce::TextButton button ("Settings");
    paintRepeatedly (state, button, 100, 28);
}

void comboBox (benchmark::State& state)
{
    juce::ComboBox box;
    // Item IDs start at 1, so ID 2 selects "2048".
    box.addItemList ({ "1024", "2048", "4096" }, 1);
    box.setSelectedId (2, juce::dontSendNotification);
    paintRepeatedly (state, box, 100, 28);
}

void label (benchmark::State& state)
{
    juce::Label caption ({}, "Feedback");
    paintRepeatedly (state, caption, 110, 20);
}
}

BENCHMARK (barMeter);
BENCHMARK (doubleFilledBarMeter);
BENCHMARK (peakValueMeter);
BENCHMARK (barMeterFrame);
BENCHMARK (doubleFilledBarMeterFrame);
BENCHMARK (peakValueMeterFrame);
// One run per frameAreas kind, 0 through 3.
BENCHMARK (backdropWhole)->DenseRange (0, 3);
BENCHMARK (backdropUnderClipBounds)->DenseRange (0, 3);
BENCHMARK (backdropAsTiledFill)->DenseRange (0, 3);
BENCHMARK (numericReadout);
BENCHMARK (meterScale);
BENCHMARK (polarityIndicator);
BENCHMARK (rotaryKnob);
BENCHMARK (linearSlider);
BENCHMARK (toggleButton);
BENCHMARK (textButton);
BENCHMARK (comboBox);
BENCHMARK (label);

int main (int argc, char** argv)
{
    // Components, fonts and images are only made after this, and it lasts until main returns.
    const juce::ScopedJuceInitialiser_GUI juceGui;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
