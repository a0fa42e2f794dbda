#pragma once

#include "ArrowOnlyComboBoxLookAndFeel.h"
#include "SpectrumAnalysis.h"
#include "SpectrumPlot.h"
#include "SpectrumSmoothing.h"
#include "lookandfeel/PillButtonLookAndFeel.h"
#include "processor/AnalysisView.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

/** The spectrum analyser: up to five curves (Stereo, L, R, Mid, Side) of the
    processed output on a logarithmic axis from 20 Hz to 20 kHz, with a pill
    toggle per curve and a selector for the bottom of the level axis.

    Samples arrive through pushSample; each completed hop is analysed right
    there and the levels published for painting. fifoLock guards the analysis,
    displayLock the published levels (always taken in that order); the
    settings that other threads write are atomics.
*/
class FFTComponent : public juce::Component, public AnalysisView, private juce::Timer, private juce::Button::Listener, public juce::AudioProcessorValueTreeState::Listener
{
public:
    using PillButtonLookAndFeel = ::PillButtonLookAndFeel;
    using ArrowOnlyComboBoxLookAndFeel = ::ArrowOnlyComboBoxLookAndFeel;

    FFTComponent();
    ~FFTComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void pushSample (float left, float right) override;

    /** Shows or hides the analysis: either way the history is cleared. This
        hides juce::Component::setEnabled on purpose. */
    void setEnabled (bool shouldBeEnabled) override;
    void setSampleRate (double rate) override;

    /** A size in points, 1024 to 16384; the window stays. */
    void setFftSize (int size);

    /** The framework's windowing method index; others mean Hann. */
    void setWindowType (int index);

    /** "fft_averaging", "fft_attack" and "fft_release". */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** The levels in dB last published for one channel, at every display
        point, copied into destination. */
    void copyDisplayLevels (int channel, std::vector<float>& destination) const;

    /** What the refresh after a new frame repaints: in each band of the
        plot, the rows the visible curves covered when last painted and the
        rows they cover now. The fills below and the grid above are the same
        as before. */
    juce::RectangleList<int> getAreaToRefresh() const;

private:
    void timerCallback() override;
    void buttonClicked (juce::Button*) override;

    void setUpControls();
    void publishLevels();
    juce::Rectangle<int> rowsCovering (const std::vector<float>& levels, int band) const;

    PillButtonLookAndFeel pillLookAndFeel;
    ArrowOnlyComboBoxLookAndFeel arrowLookAndFeel;

    juce::CriticalSection fifoLock;
    SpectrumAnalysis analysis;

    mutable juce::CriticalSection displayLock;
    std::array<std::vector<float>, SpectrumAnalysis::numChannels> displayLevels;

    SpectrumSmoothing smoothing;
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<bool> enabled { false };

    // Set when a frame is published, cleared by the refresh that shows it.
    std::atomic<bool> framePending { false };

    float floorDb = SpectrumAnalysis::floorDb;
    SpectrumPlot plot;
    std::vector<float> paintLevels; // reused by every paint

    // Where the curves may show, band by band: a new frame repaints only
    // there and where its own curves lie.
    std::vector<juce::Rectangle<int>> paintedCurves;

public:
    std::array<juce::TextButton, SpectrumAnalysis::numChannels> channelButtons;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>, SpectrumAnalysis::numChannels> channelAttachments;
    juce::ComboBox rangeBox;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> rangeAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FFTComponent)
};
