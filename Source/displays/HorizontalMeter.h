#pragma once

#include "MeterBallistics.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <limits>

namespace Gui
{
/** A level bar growing upward from the bottom, with peak hold; it can
    also be drawn twice with a more opaque overlay, or hidden so that only
    the held peak shows as a number. Reads its level in dB from
    valueSource 60 times a second and repaints only the rows whose drawing
    changed, so that a still meter costs nothing to draw.
    Message thread only.
*/
class HorizontalMeter : public juce::Component, private juce::Timer
{
public:
    HorizontalMeter (std::function<float()>&& valueSource, bool doubleFill, bool hideBar, bool showValue);
    ~HorizontalMeter() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Moves the ballistics on by one frame and returns the area whose
        drawing changed, empty when the picture stays the same. */
    juce::Rectangle<int> advanceFrame();

private:
    void timerCallback() override;
    float barHeight() const;
    juce::Rectangle<int> barChange (float from, float to) const;
    juce::Rectangle<int> peakTextArea() const;
    void paintBar (juce::Graphics&, float barHeight);
    juce::Image imageOf (const juce::ColourGradient&) const;
    void paintPeakValue (juce::Graphics&);

    std::function<float()> valueSource;
    const int refreshRate = 60;
    juce::ColourGradient barGradient, overlayGradient;
    MeterBallistics ballistics { refreshRate };
    const bool doubleFill, hideBar, showValue;

    // The backing and full-height bars are drawn when the size changes; each
    // frame cuts its bar out of them, reusing the bar path's storage, so that
    // a frame builds neither a gradient table nor a new path.
    juce::Path background, bar;
    juce::Image barImage, overlayImage;

    // The peak text changes only every fifth frame; it is rebuilt only then.
    float peakTextValue = std::numeric_limits<float>::quiet_NaN();
    juce::String peakText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorizontalMeter)
};
}
