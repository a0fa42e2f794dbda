#pragma once

#include "CorrelationMeter.h"
#include "DotCanvas.h"
#include "RmsWindow.h"
#include "SmoothedLevels.h"
#include "processor/AnalysisView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>

/** The stereo image as a Lissajous cloud: the last 2048 sample pairs as
    dots, turned 45 degrees so that mono stands upright inside a diamond.
    Keeps the correlation and channel levels that its container shows.
    Fed and painted on the message thread; repaints 60 times a second while
    enabled. */
class VectorscopeComponent : public juce::Component, public AnalysisView, private juce::Timer
{
public:
    VectorscopeComponent();
    ~VectorscopeComponent() override;

    void paint (juce::Graphics&) override;

    void pushSample (float left, float right) override;

    /** Starts or stops the view; either way its history is cleared. */
    void setEnabled (bool shouldBeEnabled) override;
    bool isRunning() const { return enabled; }

    float getCorrelation() const { return correlation.value(); }
    float getLevelLeft() const { return levels.left; }
    float getLevelRight() const { return levels.right; }

    /** Where a stored pair is drawn in a view of this width and height. */
    static juce::Point<float> screenPosition (juce::Point<float> pair, float width, float height);

    /** Scale every pair by its channel's running RMS ("RMS" detection). */
    std::atomic<bool> autoGain { false };

    static constexpr int numPoints = 2048;

private:
    void timerCallback() override { repaint(); }
    void clearHistory();

    std::array<juce::Point<float>, numPoints> points {};
    int writeIndex = 0;
    CorrelationMeter correlation { 0.05f };
    SmoothedLevels levels;
    RmsWindow rms;
    bool enabled = false;

    DotCanvas dots { 2.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorscopeComponent)
};
