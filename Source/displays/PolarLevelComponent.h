#pragma once

#include "CorrelationMeter.h"
#include "DotCanvas.h"
#include "HalfCircleGrid.h"
#include "PolarBackdrop.h"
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
    dB for its container. Fed and painted on the message thread. While
    enabled and shown it moves on by a frame 60 times a second and repaints
    only where the last frame drew and the new one draws. */
class PolarLevelComponent : public juce::Component, public AnalysisView, private juce::Timer
{
public:
    PolarLevelComponent();
    ~PolarLevelComponent() override;

    /** Draws the current frame; any number of paints, whole or in part,
        show the same picture. */
    void paint (juce::Graphics&) override;
    void resized() override;

    /** A picture of what lies behind the view, of its size. With one, the
        view is opaque: it draws the picture and the grid itself, once per
        size, and each frame copies its pixels rather than blending them. A
        picture of another size, or none, leaves the view transparent. */
    void setBackdrop (const juce::Image& behind);

    /** Moves the picture on by one frame: the loudest of the last 512
        pairs per direction joins the envelopes, which then decay by 1 %,
        and the spokes and level lines are drawn anew. */
    void nextFrame();

    /** The timer's frame: nextFrame(), then the area to repaint. */
    juce::RectangleList<int> advanceFrame();

    /** What the last frame changed: where the frame before it drew and
        where it draws, row by row. */
    const juce::RectangleList<int>& getAreaToRefresh() const { return areaToRefresh; }

    void pushSample (float left, float right) override;

    /** Starts or stops the view; either way its history is cleared. */
    void setEnabled (bool shouldBeEnabled) override;
    bool isRunning() const { return enabled; }

    float getCorrelation() const { return correlation.value(); }

    /** Each channel's level in dB, -60 to +6, with a 10 ms attack and a
        1.7 s release per pushed pair. */
    float getSmoothedDbLeft() const { return smoothedDb[0]; }
    float getSmoothedDbRight() const { return smoothedDb[1]; }

    /** The envelope of one group at one bin, as the last frame left it. */
    float envelopeAt (int group, int bin) const { return envelopes[(size_t) group][(size_t) bin]; }

    /** Scale every pair by its channel's running RMS ("RMS" detection);
        the dB levels then hold still. */
    std::atomic<bool> autoGain { false };

    static constexpr int numPairs = 512;

private:
    using Envelope = std::array<float, 180>;

    void timerCallback() override;
    void clearHistory();
    void collectFrame();
    void drawFrame();
    void outlineEnvelopes (PolarGeometry::Frame);
    void drawSpokesAndLines (PolarGeometry::Frame);
    bool isShownInItsWindow() const;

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
    std::array<juce::Point<float>, numPairs> framePairs {};
    Envelope frameMax {}, frameAngle {};

    // What the frame shows, in radii of the half-circle: the envelopes
    // before their decay, and per bin the spoke's length and the level
    // line's length and angle (0 where none is drawn).
    std::array<Envelope, 3> shownEnvelopes {};
    Envelope spokeLength {}, lineLength {}, lineAngle {}, lineLevel {};

    // The frame drawn for the view's size, over its floor when opaque.
    DotCanvas lines { 1.0f };
    juce::RectangleList<int> areaToRefresh;
    HalfCircleGrid grid;
    PolarBackdrop backdrop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarLevelComponent)
};
