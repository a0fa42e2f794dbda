/*
 * Keeps the latest 2048 sample pairs in a ring, optionally scaled by running RMS gains and clamped
 * to ±1, while also feeding the correlation and level meters. While enabled, a 16 ms timer copies
 * the ring into frame and repaints the union of the dot bounds before and after. Painting puts
 * down the diamond and axes, drawn directly for a whole paint or copied from a cached image under
 * a partial clip. It then draws only the frame's dots near the clip.
 */
#include "VectorscopeComponent.h"

#include "lookandfeel/Palette.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <limits>

namespace
{
// The 45-degree turn that stands mono upright.
constexpr float rotation = 0.70710677f;
constexpr float halfDiagonal = 0.7071f;
}

VectorscopeComponent::VectorscopeComponent()
{
    setSize (200, 200);
}

VectorscopeComponent::~VectorscopeComponent()
{
    stopTimer();
}

void VectorscopeComponent::pushSample (float left, float right)
{
    if (! enabled)
        return;

    // Denormals are flushed for the meter arithmetic below.
    const juce::ScopedNoDenormals noDenormals;

    auto point = juce::Point<float> { left, right };
    if (autoGain.load (std::memory_order_relaxed))
    {
        const auto gains = rms.push (left, right);
        point = { left * gains.left, right * gains.right };
    }

    // Only the drawn point is scaled and clamped; correlation and levels get the raw input.
    points[(size_t) writeIndex] = { juce::jlimit (-1.0f, 1.0f, point.x), juce::jlimit (-1.0f, 1.0f, point.y) };
    correlation.push (left, right);
    levels.push (left, right);
    // Once 2048 pairs are stored, each new pair overwrites the oldest.
    writeIndex = (writeIndex + 1) % numPoints;
}

void VectorscopeComponent::setEnabled (bool shouldBeEnabled)
{
    // Repeating the current state leaves the history and timer untouched.
    if (shouldBeEnabled == enabled)
        return;

    enabled = shouldBeEnabled;
    clearHistory();

    if (enabled)
        startTimer (16);
    else
        stopTimer();
}

void VectorscopeComponent::clearHistory()
{
    points.fill ({});
    frame.fill ({});
    // What was shown before is not known to be covered by the new dots.
    frameDotArea = getLocalBounds();
    writeIndex = 0;
    correlation.clear();
    levels.clear();
    rms.clear();
}

juce::Point<float> VectorscopeComponent::screenPosition (juce::Point<float> pair, float width, float height)
{
    const auto cx = width / 2;
    const auto cy = height / 2;
    // With this scale the pair (1, 1) lands at (cx, cy + cx), the diamond's lower corner, and (1,
    // -1) at (2cx, cy), its right corner.
    const auto scale = halfDiagonal * cx;
    return { cx + scale * (pair.x * rotation - pair.y * rotation),
             cy + scale * (pair.x * rotation + pair.y * rotation) };
}

void VectorscopeComponent::timerCallback()
{
    const auto changed = advanceFrame();

    if (! changed.isEmpty())
        repaint (changed);
}

juce::Rectangle<int> VectorscopeComponent::advanceFrame()
{
    // When no pair changed since the last frame, nothing is repainted.
    if (frame == points)
        return {};

    frame = points;
    const auto shown = frameDotArea;
    frameDotArea = dotArea();
    // Repainting both the old and the new bounds erases dots that moved away and draws the ones
    // that arrived.
    return shown.getUnion (frameDotArea);
}

juce::Rectangle<int> VectorscopeComponent::dotArea() const
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    auto left = std::numeric_limits<float>::max();
    auto top = left;
    auto right = std::numeric_limits<float>::lowest();
    auto bottom = right;

    for (const auto& pair : frame)
    {
        const auto position = screenPosition (pair, w, h);
        // Non-finite positions are skipped so they cannot spoil the minima and maxima.
        if (! (std::isfinite (position.x) && std::isfinite (position.y)))
            continue;

        left = std::min (left, position.x);
        right = std::max (right, position.x);
        top = std::min (top, position.y);
        bottom = std::max (bottom, position.y);
    }

    // With no finite position, left stays above right and the area is empty.
    if (right < left)
        return {};

    // A dot's pixels reach a radius and the rounding of its place to an
    // eighth of a pixel beyond its centre; a pixel more either side.
    const auto radius = dotDiameter / 2;
    const auto x0 = (int) std::floor (left - radius) - 1;
    const auto y0 = (int) std::floor (top - radius) - 1;
    const auto x1 = (int) std::ceil (right + radius) + 2;
    const auto y1 = (int) std::ceil (bottom + radius) + 2;
    // A lone dot at (100.3, 50.7) gives x from floor(99.3) - 1 = 98 to ceil(101.3) + 2 = 104, and
    // y from 48 to 54, before clipping to the bounds.
    return juce::Rectangle<int>::leftTopRightBottom (x0, y0, x1, y1).getIntersection (getLocalBounds());
}

void VectorscopeComponent::resized()
{
    // The size is kept at least 1 by 1 so the image can be made; the dot area is recomputed
    // because positions scale with the size.
    grid = juce::Image (juce::Image::ARGB, juce::jmax (getWidth(), 1), juce::jmax (getHeight(), 1), true, juce::SoftwareImageType());
    juce::Graphics g (grid);
    drawLines (g);

    frameDotArea = dotArea();
}

void VectorscopeComponent::drawLines (juce::Graphics& g) const
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto cx = w / 2;
    const auto cy = h / 2;

    juce::Path diamond;
    // Corners lie cx from the centre, so the diamond touches the left and right edges and reaches
    // cx above and below the centre.
    diamond.startNewSubPath (cx, cy - cx);
    diamond.lineTo (w, cy);
    diamond.lineTo (cx, cy + cx);
    diamond.lineTo (0.0f, cy);
    diamond.closeSubPath();
    g.setColour (juce::Colours::darkgrey);
    g.strokePath (diamond, juce::PathStrokeType (1.0f));

    g.setColour (juce::Colours::darkgrey.withAlpha ((juce::uint8) 0xA6));
    // The integer halves put both axes on whole-pixel coordinates.
    g.drawLine ((float) (getWidth() / 2), 0.0f, (float) (getWidth() / 2), h);
    g.drawLine (0.0f, (float) (getHeight() / 2), w, (float) (getHeight() / 2));
}

void VectorscopeComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto area = g.getClipBounds();

    // Under a clip the lines come from their picture: drawn anew, their
    // edges would round differently from one area to the next. A whole
    // paint draws them for less than copying every pixel of the picture.
    if (area.contains (getLocalBounds()))
        drawLines (g);
    else
    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.setOpacity (1.0f);
        // Source and destination rectangles match, so only the clipped area of the picture is
        // copied, pixel for pixel.
        g.drawImage (grid, area.getX(), area.getY(), area.getWidth(), area.getHeight(), area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }

    // Only the dots inside the area being drawn can show.
    const auto ink = Palette::violet.getPixelARGB();
    // Growing the clip by a full diameter keeps dots whose centres lie just outside it but whose
    // edges reach in.
    const auto reach = area.toFloat().expanded (dotDiameter);
    dots.begin (getWidth(), getHeight());
    for (const auto& pair : frame)
    {
        const auto position = screenPosition (pair, w, h);
        if (reach.contains (position))
            dots.add (position.x, position.y, ink);
    }
    dots.end (g);
}
