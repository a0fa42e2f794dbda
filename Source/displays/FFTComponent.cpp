#include "FFTComponent.h"

#include "SpectrumChannels.h"

#include <algorithm>

namespace
{
constexpr int enabledRefreshMs = 16;
}

FFTComponent::FFTComponent()
{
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
    if (! enabled.load (std::memory_order_relaxed))
        return;

    const juce::ScopedLock lock (fifoLock);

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

    framePending = true;
}

void FFTComponent::copyDisplayLevels (int channel, std::vector<float>& destination) const
{
    const juce::ScopedLock lock (displayLock);
    destination = displayLevels[(std::size_t) channel];
}

void FFTComponent::setEnabled (bool shouldBeEnabled)
{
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

    if (const auto area = getAreaToRefresh(); ! area.isEmpty())
        repaint (area);
}

juce::Rectangle<int> FFTComponent::getAreaToRefresh() const
{
    auto area = paintedCurves;
    const juce::ScopedLock lock (displayLock);

    for (std::size_t channel = 0; channel < channelButtons.size(); ++channel)
        if (channelButtons[channel].getToggleState())
            area = area.getUnion (rowsCovering (displayLevels[channel]));

    return area;
}

juce::Rectangle<int> FFTComponent::rowsCovering (const std::vector<float>& levels) const
{
    if (levels.empty())
        return {};

    const auto [lowest, highest] = std::minmax_element (levels.begin(), levels.end());
    return SpectrumPlot::rowsCovering (getWidth(), getHeight(), floorDb, *lowest, *highest);
}

void FFTComponent::buttonClicked (juce::Button*)
{
    repaint();
}

void FFTComponent::paint (juce::Graphics& g)
{
    const auto width = getWidth(), height = getHeight();
    plot.paintGrid (g, width, height, floorDb);
    paintedCurves = {};

    for (std::size_t channel = 0; channel < channelButtons.size(); ++channel)
    {
        if (! channelButtons[channel].getToggleState())
            continue;

        copyDisplayLevels ((int) channel, paintLevels);
        paintedCurves = paintedCurves.getUnion (rowsCovering (paintLevels));
        plot.paintCurve (g, width, height, floorDb, paintLevels, juce::Colour (SpectrumChannels::all[channel].colour));
    }
}
