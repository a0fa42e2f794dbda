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
    Fed and painted on the message thread. 60 times a second while enabled
    it takes the latest pairs as its picture and repaints only the area the
    dots leave and reach; samples fed in between change nothing drawn. */
class VectorscopeComponent : public juce::Component, public AnalysisView, private juce::Timer
{
public:
    VectorscopeComponent();
    ~VectorscopeComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Makes the pairs fed so far the picture and returns the area whose
        drawing changed (where the dots were and where they are now), empty
        when the picture stays the same. */
    juce::Rectangle<int> advanceFrame();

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
    void timerCallback() override;
    void drawLines (juce::Graphics&) const;
    void clearHistory();
    juce::Rectangle<int> dotArea() const;

    std::array<juce::Point<float>, numPoints> points {};
    // The pairs drawn, and the area their dots cover at the current size.
    std::array<juce::Point<float>, numPoints> frame {};
    juce::Rectangle<int> frameDotArea;
    int writeIndex = 0;
    CorrelationMeter correlation { 0.05f };
    SmoothedLevels levels;
    RmsWindow rms;
    bool enabled = false;

    static constexpr float dotDiameter = 2.0f;
    DotCanvas dots { dotDiameter };
    // The diamond and the axes change only with the size.
    juce::Image grid;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorscopeComponent)
};
