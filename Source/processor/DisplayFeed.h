#pragma once

#include "AnalysisView.h"
#include "SamplePairQueue.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>

/** Carries processed audio from the audio thread to the editor's analysis
    views. The audio thread only fills lock-free queues, and only while a view
    is registered; the message thread drains them into the views. A view is
    therefore only ever called on the message thread, and clearing its slot
    there is all it takes before the view may be destroyed. */
class DisplayFeed : private juce::Timer
{
public:
    enum class Slot
    {
        vectorscope,
        polarSample,
        polarLevel,
        spectrum
    };

    DisplayFeed();

    /** Registers a view, or clears its slot with nullptr. Message thread. */
    void setView (Slot slot, AnalysisView* view);
    AnalysisView* getView (Slot slot) const;

    /** Hands everything queued to the registered views: every pair to the
        spectrum, every tenth pair of a block to the three sound-field views.
        Runs on a timer while a view is registered. Message thread. */
    void drain();

    /** Audio thread: samples first...first + numSamples of a processed
        block, where first is the block position of the first of them. */
    void push (const double* left, const double* right, int numSamples, int first);

    /** Audio thread: a block without channels puts the views idle. */
    void noteBlockWithoutChannels();

    /** Audio or message thread: the rate the spectrum analyser must use. */
    void noteSampleRate (double sampleRate);

private:
    static constexpr int scopeDecimation = 10;

    void timerCallback() override { drain(); }
    void discardQueued();
    static int bit (Slot slot) { return 1 << static_cast<int> (slot); }

    std::array<AnalysisView*, 4> views {};
    std::atomic<int> registeredViews { 0 };
    SamplePairQueue spectrumQueue;
    SamplePairQueue scopeQueue;
    std::atomic<bool> idlePending { false };
    std::atomic<double> pendingSampleRate { 0.0 };
};
