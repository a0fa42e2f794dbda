#pragma once

#include "CorrelationMeter.h"
#include "DotCanvas.h"
#include "HalfCircleGrid.h"
#include "ParticleSwarm.h"
#include "PolarBackdrop.h"
#include "RmsWindow.h"
#include "SmoothedLevels.h"
#include "WebLines.h"
#include "lookandfeel/PillButtonLookAndFeel.h"
#include "processor/AnalysisView.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <vector>

/** A half-circle goniometer: each of the last 2048 sample pairs is a dot
    whose direction is its stereo position and whose distance from the
    centre is its level; dots of negative mid are drawn in the accent
    colour. "Party" adds a web between nearby recent dots and sparks that
    fly off loud ones. Keeps the correlation and channel levels that its
    container shows. Fed, animated and painted on the message thread. */
class PolarSampleComponent : public juce::Component, public AnalysisView, private juce::Timer, private juce::Button::Listener
{
public:
    using PillButtonLookAndFeel = ::PillButtonLookAndFeel;

    PolarSampleComponent();
    ~PolarSampleComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** A picture of what lies behind the view, of its size. With one, the
        view is opaque: it draws the picture and the grid itself, once per
        size, and each frame copies its pixels rather than blending them. A
        picture of another size, or none, leaves the view transparent. */
    void setBackdrop (const juce::Image& behind);

    void pushSample (float left, float right) override;

    /** Starts or stops the view; either way its samples and estimates are
        cleared, while the sparks live on. */
    void setEnabled (bool shouldBeEnabled) override;
    bool isRunning() const { return enabled; }

    /** One animation tick: every dot ages, the sparks move, and loud new
        dots bear sparks. */
    void animate();

    /** The timer's frame while the view is showing: one animation tick,
        the frame drawn, and the area to repaint: where it draws and where
        the frames drawn since the last timer frame drew. */
    juce::RectangleList<int> advanceFrame();

    float getCorrelation() const { return correlation.value(); }
    float getLevelLeft() const { return levels.left; }
    float getLevelRight() const { return levels.right; }
    bool isPartyOn() const { return partyMode; }
    const ParticleSwarm& getParticles() const { return particles; }

    /** Scale every pair by its channel's running RMS ("RMS" detection). */
    std::atomic<bool> autoGain { false };

    static constexpr int numSamples = 2048;

private:
    /** A stored pair and when it came, in ticks of the age clock, which
        advances with every pushed pair and every animation tick; so its age
        grows by one with each. */
    struct StoredPair
    {
        float x, y;
        juce::uint32 born;
    };

    /** A stored pair as painting sees it. */
    struct SamplePoint
    {
        float x, y;
        int age;
    };

    /** A dot ready to draw, in pixels. */
    struct PointData
    {
        float x, y, radius;
        bool flipped;
        int age;
    };

    void timerCallback() override;
    void buttonClicked (juce::Button*) override;
    int ageOf (const StoredPair&) const;
    void collectPoints (PolarGeometry::Frame);
    void drawFrame();
    void paintWeb (float radius);
    void paintGlows();

    juce::CriticalSection lock; // guards samples, writeIndex and clock
    std::array<StoredPair, numSamples> samples {};
    int writeIndex = 0;
    juce::uint32 clock = 0;

    CorrelationMeter correlation { 0.05f };
    SmoothedLevels levels;
    RmsWindow rms;
    bool enabled = false;

    ParticleSwarm particles;
    HalfCircleGrid grid;
    PolarBackdrop backdrop;
    DotCanvas dots { 2.0f };
    DotCanvas::Sprites glow { 4.0f };
    WebLines web { 0.3f, 12000 };
    std::array<SamplePoint, numSamples> paintedSamples {};
    juce::uint32 collectedAt = 0; // the age clock when they were copied
    std::vector<PointData> points;
    bool frameDrawn = false; // by the timer, for the paint it asks for
    std::vector<const PointData*> webCandidates;
    std::vector<float> webX, webY; // the candidates' positions, side by side

    /** Two web candidates near enough for a line, by index. */
    struct WebPair
    {
        juce::uint16 first, second;
    };
    static_assert (numSamples / 4 <= 65536, "every fourth dot can be a candidate");
    std::vector<WebPair> webPairs;

    PillButtonLookAndFeel pillLookAndFeel;
    bool partyMode = false;

public:
    juce::TextButton partyButton { "Party" };
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> partyAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolarSampleComponent)
};
