#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Correlation indicators: a vertical scale from -1 (bottom) to +1 (top)
    with a dot at value, and no dot while value is exactly 0. Each sound-field
    view owns its own kind; its container writes value and repaints.
*/
namespace PolarityIndicator
{
void paint (juce::Graphics&, int height, float value);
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
