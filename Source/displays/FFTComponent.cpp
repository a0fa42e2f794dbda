/*
 * Feeds audio into the spectrum analysis and paints its curves. pushSample fills the analysis
 * under fifoLock, analyses each completed hop, and publishLevels copies every channel's levels
 * into displayLevels under displayLock and sets framePending. The timer then repaints only the
 * areas from getAreaToRefresh. paint draws the grid and each toggled curve, and records per band
 * where the curves lay, so that the next refresh covers both the old rows and the new ones.
 */
#include "FFTComponent.h"

#include "SpectrumChannels.h"

#include <algorithm>

namespace
{
constexpr int enabledRefreshMs = 16;
}

FFTComponent::FFTComponent()
{
    // Publishing before the timer starts fills displayLevels from the analysis before any paint or
    // refresh reads it.
    publishLevels();
    setUpControls();
    setSize (340, 250);
    startTimer (enabledRefreshMs);
}

FFTComponent::~FFTComponent()
{
    stopTimer();

    for (auto& button : channelButtons)
        button.setLookAndFeel (nullptr);
    rangeBox.setLookAndFeel (nullptr);
}

void FFTComponent::pushSample (float left, float right)
{
    // A disabled analyser drops samples here without taking the lock.
    if (! enabled.load (std::memory_order_relaxed))
        return;

    const juce::ScopedLock lock (fifoLock);

    // store reports a completed hop. Only then is the frame analysed with the current smoothing
    // and sample rate and republished, all under fifoLock, so a size or window change cannot land
    // mid-frame.
    if (analysis.store (left, right))
    {
        analysis.analyseFrame (smoothing.current(), sampleRate.load (std::memory_order_relaxed));
        publishLevels();
    }
}

void FFTComponent::publishLevels()
{
    const juce::ScopedLock lock (displayLock);

    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
        displayLevels[(std::size_t) channel] = analysis.getLevels (channel);

    // Tells the timer a new frame is waiting; timerCallback's exchange clears it.
    framePending = true;
}

void FFTComponent::copyDisplayLevels (int channel, std::vector<float>& destination) const
{
    const juce::ScopedLock lock (displayLock);
    destination = displayLevels[(std::size_t) channel];
}

void FFTComponent::setEnabled (bool shouldBeEnabled)
{
    // exchange returns the previous state, so clearing and republishing happen only on a real
    // change, while the timer is started or stopped on every call.
    if (enabled.exchange (shouldBeEnabled) != shouldBeEnabled)
    {
        {
            // Published too, so that a curve from before never shows again.
            const juce::ScopedLock lock (fifoLock);
            analysis.clear();
            publishLevels();
        }
        repaint();
    }

    if (shouldBeEnabled)
        startTimer (enabledRefreshMs);
    else
        stopTimer();
}

void FFTComponent::setSampleRate (double rate)
{
    sampleRate = rate;
}

void FFTComponent::setFftSize (int size)
{
    const auto frameSize = SpectrumFrameSize::forOrder (SpectrumFrameSize::orderOf (size));

    {
        const juce::ScopedLock lock (fifoLock);

        // A request that maps to the current order returns early, keeping the analysis history and
        // the timer rate unchanged.
        if (frameSize.order == analysis.getFrameSize().order)
            return;

        analysis.setSize (frameSize, analysis.getWindowType());
        publishLevels();
    }

    startTimerHz (frameSize.refreshRateHz);
}

void FFTComponent::setWindowType (int index)
{
    const juce::ScopedLock lock (fifoLock);
    analysis.setWindowType (index);
}

void FFTComponent::parameterChanged (const juce::String& parameterID, float newValue)
{
    smoothing.apply (parameterID, newValue);
}

void FFTComponent::timerCallback()
{
    // A refresh without a new frame would paint the same picture again.
    if (! enabled || ! framePending.exchange (false))
        return;

    // Each band's rectangle is repainted on its own, so unchanged rows between bands are not
    // redrawn.
    for (const auto& area : getAreaToRefresh())
        repaint (area);
}

juce::RectangleList<int> FFTComponent::getAreaToRefresh() const
{
    juce::RectangleList<int> areas;
    const juce::ScopedLock lock (displayLock);

    for (int band = 0; band < SpectrumPlot::numBands (getWidth()); ++band)
    {
        // Bands beyond paintedCurves, as after the plot grows wider, start from an empty
        // rectangle.
        auto area = band < (int) paintedCurves.size() ? paintedCurves[(std::size_t) band] : juce::Rectangle<int>();

        for (std::size_t channel = 0; channel < channelButtons.size(); ++channel)
            if (channelButtons[channel].getToggleState())
                area = area.getUnion (rowsCovering (displayLevels[channel], band));

        if (! area.isEmpty())
            areas.addWithoutMerging (area);
    }

    return areas;
}

juce::Rectangle<int> FFTComponent::rowsCovering (const std::vector<float>& levels, int band) const
{
    return SpectrumPlot::rowsCovering (getWidth(), getHeight(), floorDb, levels, band);
}

void FFTComponent::buttonClicked (juce::Button*)
{
    repaint();
}

void FFTComponent::paint (juce::Graphics& g)
{
    const auto width = getWidth(), height = getHeight();
    plot.paintGrid (g, width, height, floorDb);

    // A band drawn over all of what it showed shows only these curves now;
    // one drawn in part may still show some of the earlier ones too.
    const auto numBands = (std::size_t) SpectrumPlot::numBands (width);
    paintedCurves.resize (numBands);
    const auto drawn = g.getClipBounds();
    for (auto& shown : paintedCurves)
        if (drawn.contains (shown))
            shown = {};

    for (std::size_t channel = 0; channel < channelButtons.size(); ++channel)
    {
        if (! channelButtons[channel].getToggleState())
            continue;

        // Copying under displayLock lets the audio thread publish a new frame while this channel
        // is being drawn.
        copyDisplayLevels ((int) channel, paintLevels);
        for (std::size_t band = 0; band < numBands; ++band)
            paintedCurves[band] = paintedCurves[band].getUnion (rowsCovering (paintLevels, (int) band));
        plot.paintCurve (g, width, height, floorDb, paintLevels, juce::Colour (SpectrumChannels::all[channel].colour));
    }
}
