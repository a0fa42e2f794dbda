#include "VectorscopeComponent.h"

#include "lookandfeel/Palette.h"

#include <juce_audio_basics/juce_audio_basics.h>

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

    const juce::ScopedNoDenormals noDenormals;

    auto point = juce::Point<float> { left, right };
    if (autoGain.load (std::memory_order_relaxed))
    {
        const auto gains = rms.push (left, right);
        point = { left * gains.left, right * gains.right };
    }

    points[(size_t) writeIndex] = { juce::jlimit (-1.0f, 1.0f, point.x), juce::jlimit (-1.0f, 1.0f, point.y) };
    correlation.push (left, right);
    levels.push (left, right);
    writeIndex = (writeIndex + 1) % numPoints;
}

void VectorscopeComponent::setEnabled (bool shouldBeEnabled)
{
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
    writeIndex = 0;
    correlation.clear();
    levels.clear();
    rms.clear();
}

juce::Point<float> VectorscopeComponent::screenPosition (juce::Point<float> pair, float width, float height)
{
    const auto cx = width / 2;
    const auto cy = height / 2;
    const auto scale = halfDiagonal * cx;
    return { cx + scale * (pair.x * rotation - pair.y * rotation),
             cy + scale * (pair.x * rotation + pair.y * rotation) };
}

void VectorscopeComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto cx = w / 2;
    const auto cy = h / 2;

    juce::Path diamond;
    diamond.startNewSubPath (cx, cy - cx);
    diamond.lineTo (w, cy);
    diamond.lineTo (cx, cy + cx);
    diamond.lineTo (0.0f, cy);
    diamond.closeSubPath();
    g.setColour (juce::Colours::darkgrey);
    g.strokePath (diamond, juce::PathStrokeType (1.0f));

    g.setColour (juce::Colours::darkgrey.withAlpha ((juce::uint8) 0xA6));
    g.drawLine ((float) (getWidth() / 2), 0.0f, (float) (getWidth() / 2), h);
    g.drawLine (0.0f, (float) (getHeight() / 2), w, (float) (getHeight() / 2));

    const auto ink = Palette::violet.getPixelARGB();
    dots.begin (getWidth(), getHeight());
    for (const auto& point : points)
    {
        const auto position = screenPosition (point, w, h);
        dots.add (position.x, position.y, ink);
    }
    dots.end (g);
}
