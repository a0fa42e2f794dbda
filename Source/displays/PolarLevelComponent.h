#pragma once

#include "CorrelationMeter.h"
#include "DotCanvas.h"
#include "HalfCircleGrid.h"
#include "RmsWindow.h"
#include "processor/AnalysisView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>

/** Where the energy of the stereo signal lies, by direction on the
    half-circle of the polar sample view: the loudest level seen at each
    one-degree angle as slowly decaying envelopes (centre, left and right
    groups), and for the last 512 pairs the loudest per angle as spokes and
    level lines. Keeps the correlation and each channel's smoothed level in
    dB for its container. Fed and painted on the message thread; repaints
    60 times a second while enabled. */
class PolarLevelComponent : public juce::Component, public AnalysisView, private juce::Timer
{
public:
    PolarLevelComponent();
    ~PolarLevelComponent() override;

    void paint (juce::Graphics&) override;

    void pushSample (float left, float right) override;

    /** Starts or stops the view; either way its history is cleared. */
    void setEnabled (bool shouldBeEnabled) override;
    bool isRunning() const { return enabled; }

    float getCorrelation() const { return correlation.value(); }

    /** Each channel's level in dB, -60 to +6, with a 10 ms attack and a
        1.7 s release per pushed pair. */
    float getSmoothedDbLeft() const { return smoothedDb[0]; }
    float getSmoothedDbRight() const { return smoothedDb[1]; }

    /** The envelope of one group at one bin, as painting last left it. */
    float envelopeAt (int group, int bin) const { return envelopes[(size_t) group][(size_t) bin]; }

    /** Scale every pair by its channel's running RMS ("RMS" detection);
        the dB levels then hold still. */
    std::atomic<bool> autoGain { false };

    static constexpr int numPairs = 512;

private:
    using Envelope = std::array<float, 180>;

    void timerCallback() override;
    void clearHistory();
    void paintEnvelopes (juce::Graphics&, juce::Point<float> centre, float radius);
    void paintSpokesAndLines (juce::Graphics&, juce::Point<float> centre, float radius);

    juce::CriticalSection lock; // guards pairs, pairIndex and rms
    std::array<juce::Point<float>, numPairs> pairs {};
    int pairIndex = 0;
    RmsWindow rms;

    CorrelationMeter correlation { 0.15f };
    std::array<float, 2> currentDb {}, smoothedDb {};
    const double attackCoefficient = 0.8111243971624381;
    const double releaseCoefficient = 0.009756019799105897;
    const double rmsDecay = 0.05404053109323459;
    bool enabled = false;

    // Per group (centre, negative, positive), decaying by 1 % per frame.
    std::array<Envelope, 3> envelopes {};
    const float envelopeDecay = 0.99f;

    // Work of one frame: a copy of the pairs, and per bin the loudest pair
    // and its angle.
    std::array<juce::Point<float>, numPairs> paintedPairs {};
    Envelope frameMax {}, frameAngle {};
    float frameLoudest = 0.0f;
    std::array<juce::Path, 3> envelopePaths;
    HalfCircleGrid grid;
    DotCanvas lines { 1.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarLevelComponent)
};
