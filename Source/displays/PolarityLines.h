#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Correlation indicators: a vertical scale from -1 (bottom) to +1 (top)
    with a dot at value, and no dot while value is exactly 0. Each sound-field
    view owns its own kind; its container writes value and repaints.
*/
namespace PolarityIndicator
{
void paint (juce::Graphics&, int height, float value);

/** Where the drawing differs between two readings: around the dot's old
    and new places, empty when both readings draw the same. */
juce::Rectangle<int> changedArea (int height, float from, float to);

/** Writes a reading into an indicator and repaints only where it changed,
    so that the scale and what lies behind it are not redrawn every frame. */
template <typename Indicator>
void show (Indicator& indicator, float reading)
{
    const auto changed = changedArea (indicator.getHeight(), indicator.value, reading);
    indicator.value = reading;

    if (! changed.isEmpty())
        indicator.repaint (changed);
}
}

class PolarityLine : public juce::Component
{
public:
    PolarityLine();
    ~PolarityLine() override;
    void paint (juce::Graphics& g) override { PolarityIndicator::paint (g, getHeight(), value); }

    float value = 0.0f;
};

class PolarSamplePolarityLine : public juce::Component
{
public:
    PolarSamplePolarityLine();
    ~PolarSamplePolarityLine() override;
    void paint (juce::Graphics& g) override { PolarityIndicator::paint (g, getHeight(), value); }

    float value = 0.0f;
};

class PolarLevelPolarityLine : public juce::Component
{
public:
    PolarLevelPolarityLine();
    ~PolarLevelPolarityLine() override;
    void paint (juce::Graphics& g) override { PolarityIndicator::paint (g, getHeight(), value); }

    float value = 0.0f;
};
