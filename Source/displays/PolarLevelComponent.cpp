/*
 * pushSample() writes stereo pairs into a 512-pair ring and updates each channel's smoothed dB. On
 * a 16 ms timer, collectFrame() copies the ring under the lock, folds each pair into a one-degree
 * bin, raises the per-group envelopes and derives spoke and line lengths. drawFrame() then draws
 * these into the canvas over the backdrop's floor and keeps the changed area for repainting.
 * paint() only shows what the canvas holds, so any number of paints shows the same frame.
 */
#include "PolarLevelComponent.h"

#include "CanvasLines.h"
#include "PolarGeometry.h"
#include "lookandfeel/Palette.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <optional>

namespace
{
// Silence gives the -60 floor without calling log10 of 0; 0.5 gives about -6 dB, and anything from
// about 2 upward is held at +6.
float decibels (float sample)
{
    if (sample == 0.0f)
        return -60.0f;
    return juce::jlimit (-60.0f, 6.0f, 20.0f * std::log10 (std::abs (sample)));
}

// Lengths far past the view are cut short, keeping the renderer's
// coordinates in range however loud a pair is.
float drawable (float length, float radius) { return juce::jmin (length, 1000.0f * radius); }

// Within 45 degrees of straight up is violet, otherwise magenta: the same split as
// PolarGeometry::groupOf.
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
    // NaN pairs are dropped before they reach the ring, the RMS window or the correlation;
    // infinite values pass here and are skipped in collectFrame().
    if (std::isnan (left) || std::isnan (right) || ! enabled)
        return;

    const juce::ScopedNoDenormals noDenormals;
    const juce::ScopedLock scoped (lock);

    // With auto-gain, currentDb is not updated, so the smoothed levels settle on the last values
    // set before auto-gain was turned on.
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
    // The oldest pair is overwritten: after index 511 the next write goes to 0.
    pairIndex = (pairIndex + 1) % numPairs;

    correlation.push (left, right);

    // One-pole smoothing per pair: a step from -60 to 0 dB uses the attack 0.811 and reaches about
    // -11.3 dB after one pair, while falls close about 1 % of the gap per pair.
    for (size_t k = 0; k < 2; ++k)
    {
        const auto target = (double) currentDb[k];
        const auto level = (double) smoothedDb[k];
        const auto coefficient = target > level ? attackCoefficient : releaseCoefficient;
        smoothedDb[k] = (float) (level + coefficient * (target - level));
    }
}

// An unchanged state returns early, so history is cleared only on a real switch.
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

// Only the ring, its index and the RMS window are reset under the lock, since pushSample() writes
// them. drawFrame() redraws the empty picture, and clearing areaToRefresh afterwards drops its
// changed area; setEnabled() repaints the whole view instead.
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

    for (auto& envelope : shownEnvelopes)
        envelope.fill (0.0f);
    spokeLength.fill (0.0f);
    lineLength.fill (0.0f);
    drawFrame();
    areaToRefresh = {};
}

// The loop stops before the outermost component, so that component's own visibility is never
// tested.
bool PolarLevelComponent::isShownInItsWindow() const
{
    // Up to the outermost component, whose showing is its window's affair
    // (a picture of it may be taken without any window).
    for (auto* component = static_cast<const juce::Component*> (this); component->getParentComponent() != nullptr; component = component->getParentComponent())
        if (! component->isVisible())
            return false;
    return true;
}

void PolarLevelComponent::timerCallback()
{
    {
        const juce::ScopedLock scoped (lock);
        // The RMS window is scaled by about 0.946 each tick, even while the view is hidden.
        rms.scale ((float) (1.0 - rmsDecay));
    }

    // The envelopes decay only while the view is to be seen.
    if (! isShownInItsWindow())
        return;

    for (const auto& area : advanceFrame())
        repaint (area);
}

void PolarLevelComponent::resized()
{
    // fit() runs first, so drawFrame() lays or removes the floor according to opacity at the new
    // size.
    backdrop.fit (*this);
    drawFrame();
}

void PolarLevelComponent::setBackdrop (const juce::Image& behind)
{
    backdrop.set (*this, behind);
    drawFrame();
}

void PolarLevelComponent::nextFrame()
{
    collectFrame();
    drawFrame();
}

juce::RectangleList<int> PolarLevelComponent::advanceFrame()
{
    nextFrame();
    return areaToRefresh;
}

void PolarLevelComponent::collectFrame()
{
    {
        const juce::ScopedLock scoped (lock);
        // The copy is taken under the lock; folding then runs without holding up pushSample().
        framePairs = pairs;
    }

    frameMax.fill (0.0f);
    frameAngle.fill (0.0f);
    auto loudest = 0.0f;

    for (const auto& pair : framePairs)
    {
        if (! (std::isfinite (pair.x) && std::isfinite (pair.y)))
            continue;

        const auto folded = PolarGeometry::fold (pair.x, pair.y);
        if (! (std::isfinite (folded.magnitude) && std::isfinite (folded.angle)))
            continue;

        const auto bin = (size_t) folded.bin;
        // Only the loudest pair in each bin counts: it sets the bin's angle and raises its own
        // group's envelope, and a quieter pair in the same bin raises nothing.
        if (folded.magnitude > frameMax[bin])
        {
            frameMax[bin] = folded.magnitude;
            frameAngle[bin] = folded.angle;
            auto& envelope = envelopes[(size_t) folded.group][bin];
            envelope = juce::jmax (envelope, folded.magnitude);
            loudest = juce::jmax (loudest, folded.magnitude);
        }
    }

    // The envelopes are shown as they are now, then decay; the level lines
    // reach only as far as the decayed envelope of their group.
    shownEnvelopes = envelopes;
    for (auto& envelope : envelopes)
        for (auto& value : envelope)
            value *= envelopeDecay;

    for (size_t i = 0; i < PolarGeometry::numBins; ++i)
    {
        const auto v = frameMax[i];
        // A spoke is 80 % of the bin's loudest magnitude, capped at the radius; 0.001 or less, or
        // NaN, draws nothing.
        spokeLength[i] = v > 0.001f ? juce::jmin (0.8f * v, 1.0f) : 0.0f;
        lineLength[i] = 0.0f;
        if (! (v > 0.001f))
            continue;

        const auto angle = frameAngle[i];
        const auto group = PolarGeometry::groupOf (angle);
        const auto e = envelopes[(size_t) group][i];
        // Pairs below a knee of 45 % (centre) or 35 % (sides) of the frame's loudest are shortened
        // by the square of their share. For example, with loudest 1 and a side bin at 0.175, shape
        // is 0.25.
        const auto knee = (group == PolarGeometry::Group::centre ? 0.45f : 0.35f) * loudest;
        const auto shape = v < knee ? (v / knee) * (v / knee) : 1.0f;
        // The line reaches no further than its group's envelope after this frame's decay.
        lineLength[i] = juce::jmin (e, v) * shape;
        lineAngle[i] = angle;
        lineLevel[i] = v;
    }
}

void PolarLevelComponent::drawFrame()
{
    const auto frame = PolarGeometry::frameFor ((float) getWidth(), (float) getHeight());
    // The floor is in place before lines.begin() starts the frame.
    backdrop.lay (lines, *this, grid, frame);
    lines.begin (getWidth(), getHeight());

    // A height below about 12 pixels gives no positive radius, so the frame is left empty.
    if (frame.radius > 0.0f)
    {
        outlineEnvelopes (frame);
        drawSpokesAndLines (frame);
    }

    lines.close();
    areaToRefresh = lines.takeChangedArea();
}

void PolarLevelComponent::outlineEnvelopes (PolarGeometry::Frame frame)
{
    // Each group's envelope from its first bin to its last, then in to the
    // centre and back out: 180 short lines or so, straight into the image.
    const juce::PixelARGB colours[] { juce::Colour { 0xE65B15B6 }.getPixelARGB(), juce::Colour { 0xE6C315FF }.getPixelARGB(), juce::Colour { 0xE6C315FF }.getPixelARGB() };

    for (size_t group = 0; group < shownEnvelopes.size(); ++group)
    {
        std::optional<juce::Point<float>> first, previous;
        const auto lineTo = [&] (juce::Point<float> point)
        {
            CanvasLines::draw (lines, *previous, point, 1.0f, colours[group]);
            previous = point;
        };

        for (size_t i = 0; i < PolarGeometry::numBins; ++i)
        {
            const auto value = shownEnvelopes[group][i];
            if (! (value > 0.001f))
                continue;

            // Bin i lies at -pi/2 + i pi/179, so bin 0 is the left end of the baseline and bin 179
            // the right end.
            const auto direction = (float) i * juce::MathConstants<float>::pi / 179.0f - juce::MathConstants<float>::halfPi;
            const auto point = PolarGeometry::pointAt (frame.centre, direction, drawable (value * frame.radius, frame.radius));
            // The first point only starts the path; each later point draws a line from the one
            // before.
            if (! first.has_value())
                first = previous = point;
            else
                lineTo (point);
        }

        // The outline closes through the centre and back to its first point.
        if (first.has_value())
        {
            lineTo (frame.centre);
            lineTo (*first);
        }
    }
}

void PolarLevelComponent::drawSpokesAndLines (PolarGeometry::Frame frame)
{
    // Up to 360 long lines a frame: drawn straight into one image.
    constexpr auto pi = juce::MathConstants<float>::pi;
    const auto centre = frame.centre;
    const auto radius = frame.radius;

    for (size_t i = 0; i < PolarGeometry::numBins; ++i)
    {
        const auto v = spokeLength[i];
        if (! (v > 0.0f))
            continue;

        // Spokes spread the bins over a full turn, -pi to +pi in steps of 2 pi/179. Those pointing
        // below the centre are skipped, so only bins 45 to 134 can draw a spoke.
        const auto direction = (float) i * 2.0f * pi / 179.0f - pi;
        const auto end = PolarGeometry::pointAt (centre, direction, v * radius);
        if (end.y > centre.y)
            continue;

        // Alpha runs from 0.05 for a silent spoke to 0.2 at full length.
        CanvasLines::draw (lines, centre, end, 4.0f, colourFor (direction).withAlpha (0.15f * v + 0.05f).getPixelARGB());
    }

    for (size_t j = 0; j < PolarGeometry::numBins; ++j)
    {
        // Every bin with a spoke also gets a level line, drawn at its loudest pair's own angle.
        if (! (spokeLength[j] > 0.0f))
            continue;

        const auto angle = lineAngle[j];
        const auto end = PolarGeometry::pointAt (centre, angle, drawable (lineLength[j] * radius, radius));
        if (! (std::isfinite (end.x) && std::isfinite (end.y)))
            continue;

        CanvasLines::draw (lines, centre, end, 1.5f, colourFor (angle).withAlpha (0.6f * lineLevel[j] + 0.3f).getPixelARGB());
    }
}

// An opaque view copies the canvas, which already holds the picture and grid. A transparent view
// paints the grid on every paint and blends the canvas over it.
void PolarLevelComponent::paint (juce::Graphics& g)
{
    const auto frame = PolarGeometry::frameFor ((float) getWidth(), (float) getHeight());
    if (! (frame.radius > 0.0f))
        return;

    if (isOpaque())
    {
        lines.showOpaque (g);
        return;
    }

    grid.paint (g, frame);
    lines.showAlongRows (g);
}
