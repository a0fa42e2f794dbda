#include "PolarLevelComponent.h"

#include "CanvasLines.h"
#include "PolarGeometry.h"
#include "lookandfeel/Palette.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace
{
float decibels (float sample)
{
    if (sample == 0.0f)
        return -60.0f;
    return juce::jlimit (-60.0f, 6.0f, 20.0f * std::log10 (std::abs (sample)));
}

// Lengths far past the view are cut short, keeping the renderer's
// coordinates in range however loud a pair is.
float drawable (float length, float radius) { return juce::jmin (length, 1000.0f * radius); }

juce::Colour colourFor (float angle)
{
    return std::abs (angle) <= juce::MathConstants<float>::pi / 4 ? Palette::violet : Palette::magenta;
}
}

PolarLevelComponent::PolarLevelComponent()
{
    setSize (200, 200);
}

PolarLevelComponent::~PolarLevelComponent()
{
    stopTimer();
}

void PolarLevelComponent::pushSample (float left, float right)
{
    if (std::isnan (left) || std::isnan (right) || ! enabled)
        return;

    const juce::ScopedNoDenormals noDenormals;
    const juce::ScopedLock scoped (lock);

    if (autoGain.load (std::memory_order_relaxed))
    {
        const auto gains = rms.push (left, right);
        pairs[(size_t) pairIndex] = { left * gains.left, right * gains.right };
    }
    else
    {
        pairs[(size_t) pairIndex] = { left, right };
        currentDb = { decibels (left), decibels (right) };
    }
    pairIndex = (pairIndex + 1) % numPairs;

    correlation.push (left, right);

    for (size_t k = 0; k < 2; ++k)
    {
        const auto target = (double) currentDb[k];
        const auto level = (double) smoothedDb[k];
        const auto coefficient = target > level ? attackCoefficient : releaseCoefficient;
        smoothedDb[k] = (float) (level + coefficient * (target - level));
    }
}

void PolarLevelComponent::setEnabled (bool shouldBeEnabled)
{
    if (shouldBeEnabled == enabled)
        return;

    enabled = shouldBeEnabled;
    clearHistory();

    if (enabled)
        startTimer (16);
    else
        stopTimer();

    repaint();
}

void PolarLevelComponent::clearHistory()
{
    {
        const juce::ScopedLock scoped (lock);
        pairs.fill ({});
        pairIndex = 0;
        rms.clear();
    }
    correlation.clear();
    for (auto& envelope : envelopes)
        envelope.fill (0.0f);
    currentDb = {};
    smoothedDb = {};
}

void PolarLevelComponent::timerCallback()
{
    {
        const juce::ScopedLock scoped (lock);
        rms.scale ((float) (1.0 - rmsDecay));
    }
    repaint();
}

void PolarLevelComponent::paint (juce::Graphics& g)
{
    const auto frame = PolarGeometry::frameFor ((float) getWidth(), (float) getHeight());
    if (! (frame.radius > 0.0f))
        return;

    grid.paint (g, frame);

    {
        const juce::ScopedLock scoped (lock);
        paintedPairs = pairs;
    }

    frameMax.fill (0.0f);
    frameAngle.fill (0.0f);
    frameLoudest = 0.0f;

    for (const auto& pair : paintedPairs)
    {
        if (! (std::isfinite (pair.x) && std::isfinite (pair.y)))
            continue;

        const auto folded = PolarGeometry::fold (pair.x, pair.y);
        if (! (std::isfinite (folded.magnitude) && std::isfinite (folded.angle)))
            continue;

        const auto bin = (size_t) folded.bin;
        if (folded.magnitude > frameMax[bin])
        {
            frameMax[bin] = folded.magnitude;
            frameAngle[bin] = folded.angle;
            auto& envelope = envelopes[(size_t) folded.group][bin];
            envelope = juce::jmax (envelope, folded.magnitude);
            frameLoudest = juce::jmax (frameLoudest, folded.magnitude);
        }
    }

    paintEnvelopes (g, frame.centre, frame.radius);
    paintSpokesAndLines (g, frame.centre, frame.radius);
}

void PolarLevelComponent::paintEnvelopes (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    for (auto& path : envelopePaths)
        path.clear();
    std::array<juce::Point<float>, 3> firstPoints {};

    for (size_t i = 0; i < PolarGeometry::numBins; ++i)
    {
        const auto direction = (float) i * juce::MathConstants<float>::pi / 179.0f - juce::MathConstants<float>::halfPi;

        for (size_t group = 0; group < envelopes.size(); ++group)
        {
            auto& value = envelopes[group][i];
            if (value > 0.001f)
            {
                const auto point = PolarGeometry::pointAt (centre, direction, drawable (value * radius, radius));
                auto& path = envelopePaths[group];
                if (path.isEmpty())
                {
                    path.startNewSubPath (point);
                    firstPoints[group] = point;
                }
                else
                    path.lineTo (point);
            }
            value *= envelopeDecay;
        }
    }

    const juce::Colour colours[] { juce::Colour { 0xE65B15B6 }, juce::Colour { 0xE6C315FF }, juce::Colour { 0xE6C315FF } };
    for (size_t group = 0; group < envelopePaths.size(); ++group)
    {
        auto& path = envelopePaths[group];
        if (path.isEmpty())
            continue;

        path.lineTo (centre);
        path.lineTo (firstPoints[group]);
        g.setColour (colours[group]);
        g.strokePath (path, juce::PathStrokeType (1.0f));
    }
}

void PolarLevelComponent::paintSpokesAndLines (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    // Up to 360 long lines a frame: drawn straight into one image.
    lines.begin (getWidth(), getHeight());
    constexpr auto pi = juce::MathConstants<float>::pi;

    for (size_t i = 0; i < PolarGeometry::numBins; ++i)
    {
        if (! (frameMax[i] > 0.001f))
            continue;

        const auto v = juce::jmin (0.8f * frameMax[i], 1.0f);
        const auto direction = (float) i * 2.0f * pi / 179.0f - pi;
        const auto end = PolarGeometry::pointAt (centre, direction, v * radius);
        if (end.y > centre.y)
            continue;

        CanvasLines::draw (lines, centre, end, 4.0f, colourFor (direction).withAlpha (0.15f * v + 0.05f).getPixelARGB());
    }

    for (size_t j = 0; j < PolarGeometry::numBins; ++j)
    {
        const auto v = frameMax[j];
        if (! (v > 0.001f))
            continue;

        const auto angle = frameAngle[j];
        const auto group = PolarGeometry::groupOf (angle);
        const auto e = envelopes[(size_t) group][j];
        const auto knee = (group == PolarGeometry::Group::centre ? 0.45f : 0.35f) * frameLoudest;
        const auto shape = v < knee ? (v / knee) * (v / knee) : 1.0f;
        const auto end = PolarGeometry::pointAt (centre, angle, drawable (juce::jmin (e, v) * radius * shape, radius));
        if (! (std::isfinite (end.x) && std::isfinite (end.y)))
            continue;

        CanvasLines::draw (lines, centre, end, 1.5f, colourFor (angle).withAlpha (0.6f * v + 0.3f).getPixelARGB());
    }

    lines.end (g);
}
