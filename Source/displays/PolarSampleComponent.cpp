#include "PolarSampleComponent.h"

#include "lookandfeel/Palette.h"

#include <cmath>
#include <limits>

namespace
{
juce::Colour dotColour (bool flipped) { return flipped ? Palette::magenta : Palette::violet; }

// How much of a web line or glow a dot of this age still gives.
float fadeOf (int age) { return juce::jmax (0.1f, 1.0f - (float) age / 120.0f); }
}

PolarSampleComponent::PolarSampleComponent()
{
    points.reserve (numSamples);
    webCandidates.reserve (numSamples / 4);
    webX.reserve (numSamples / 4);
    webY.reserve (numSamples / 4);

    PillButtonLookAndFeel::styleToggle (partyButton);
    partyButton.setLookAndFeel (&pillLookAndFeel);
    partyButton.addListener (this);
    // Repaints of the view cover the button most frames; its text is laid
    // out once per look rather than each time.
    partyButton.setBufferedToImage (true);
    addAndMakeVisible (partyButton);

    setSize (200, 200);
    startTimer (16);
}

PolarSampleComponent::~PolarSampleComponent()
{
    stopTimer();
    partyAttachment.reset();
    partyButton.removeListener (this);
    partyButton.setLookAndFeel (nullptr);
}

void PolarSampleComponent::pushSample (float left, float right)
{
    if (! enabled)
        return;

    const juce::ScopedNoDenormals noDenormals;
    const juce::ScopedLock scoped (lock);

    const auto l = juce::jlimit (-1.0f, 1.0f, left);
    const auto r = juce::jlimit (-1.0f, 1.0f, right);

    auto point = juce::Point<float> { l, r };
    if (autoGain.load (std::memory_order_relaxed))
    {
        const auto gains = rms.push (l, r);
        point = { juce::jlimit (-1.0f, 1.0f, l * gains.left), juce::jlimit (-1.0f, 1.0f, r * gains.right) };
    }

    samples[(size_t) writeIndex] = { point.x, point.y, clock };
    writeIndex = (writeIndex + 1) % numSamples;
    ++clock;

    correlation.push (l, r);
    levels.push (l, r);
}

void PolarSampleComponent::setEnabled (bool shouldBeEnabled)
{
    if (shouldBeEnabled == enabled)
        return;

    enabled = shouldBeEnabled;
    {
        const juce::ScopedLock scoped (lock);
        samples.fill ({});
        writeIndex = 0;
        clock = 0;
    }
    correlation.clear();
    levels.clear();
    rms.clear();

    if (enabled)
        startTimer (16);
    else
        stopTimer();

    repaint();
}

int PolarSampleComponent::ageOf (const StoredPair& sample) const
{
    return (int) juce::jmin (clock - sample.born, (juce::uint32) std::numeric_limits<int>::max());
}

void PolarSampleComponent::timerCallback()
{
    if (isShowing())
        for (const auto& area : advanceFrame())
            repaint (area);
}

juce::RectangleList<int> PolarSampleComponent::advanceFrame()
{
    animate();
    drawFrame();
    frameDrawn = true;

    // Only where this frame draws and where frames drew since the last
    // one (a repaint the window asked for draws the view as it is then):
    // the rest of the view stays as it is.
    return dots.takeChangedArea();
}

void PolarSampleComponent::animate()
{
    const juce::ScopedLock scoped (lock);
    ++clock;

    particles.advance();

    // Sparks fly off from the dots pushed within the last few ticks that
    // reach past 0.7 of the radius.
    const auto frame = PolarGeometry::frameFor ((float) getWidth(), (float) getHeight());
    for (const auto& sample : samples)
    {
        if (particles.isFull())
            break;

        if (ageOf (sample) > 9)
            continue;

        const auto mapped = PolarGeometry::mapSample (sample.x, sample.y);
        if (! (mapped.unclampedRadius > 0.7f))
            continue;

        particles.bear (PolarGeometry::positionOf (mapped, frame), dotColour (mapped.flipped));
    }
}

void PolarSampleComponent::buttonClicked (juce::Button* button)
{
    if (button != &partyButton)
        return;

    partyMode = partyButton.getToggleState();
    repaint();
}

void PolarSampleComponent::resized()
{
    backdrop.fit (*this);

    const auto b = juce::jmax (1.0f, juce::jmin ((float) getWidth() / 200.0f, (float) getHeight() / 200.0f));
    const auto c = b * 0.8f;
    partyButton.setBounds ((int) (30.0f * b) + 5, 5, (int) (40.0f * c), (int) (20.0f * c));
}

void PolarSampleComponent::collectPoints (PolarGeometry::Frame frame)
{
    {
        const juce::ScopedLock scoped (lock);
        for (size_t i = 0; i < samples.size(); ++i)
            paintedSamples[i] = { samples[i].x, samples[i].y, ageOf (samples[i]) };
        collectedAt = clock;
    }

    constexpr float limit = 1073741824.0f; // 2^30: far off the view, yet safe to draw
    points.clear();
    for (const auto& sample : paintedSamples)
    {
        const auto mapped = PolarGeometry::mapSample (sample.x, sample.y);
        const auto position = PolarGeometry::positionOf (mapped, frame);

        if (std::abs (position.x) < limit && std::abs (position.y) < limit)
            points.push_back ({ position.x, position.y, mapped.radius * frame.radius, mapped.flipped, sample.age });
    }
}

void PolarSampleComponent::paint (juce::Graphics& g)
{
    if (getWidth() < 1 || getHeight() < 1)
        return;

    // A repaint the timer asked for shows the frame it drew; any other
    // draws the view as it is now.
    if (! frameDrawn)
        drawFrame();
    frameDrawn = false;

    if (isOpaque())
    {
        dots.showOpaque (g);
        return;
    }

    grid.paint (g, PolarGeometry::frameFor ((float) getWidth(), (float) getHeight()));
    dots.showAlongRows (g);
}

void PolarSampleComponent::drawFrame()
{
    const auto frame = PolarGeometry::frameFor ((float) getWidth(), (float) getHeight());
    collectPoints (frame);

    // Web, glows, sparks and dots go straight into one image, over the
    // backdrop and grid when the view is opaque.
    backdrop.lay (dots, *this, grid, frame);
    dots.begin (getWidth(), getHeight());
    if (partyMode)
    {
        paintWeb (frame.radius);
        paintGlows();
        particles.paint (dots);
    }

    const juce::PixelARGB inks[] { Palette::violet.withAlpha ((juce::uint8) 0xFA).getPixelARGB(),
                                   Palette::magenta.withAlpha ((juce::uint8) 0xFA).getPixelARGB() };
    for (const auto& point : points)
        dots.add (point.x, point.y, inks[point.flipped ? 1 : 0]);
    dots.close();
}

void PolarSampleComponent::setBackdrop (const juce::Image& behind)
{
    backdrop.set (*this, behind);
}

void PolarSampleComponent::paintWeb (float radius)
{
    // Every fourth dot away from the centre takes part.
    auto& candidates = webCandidates;
    candidates.clear();
    webX.clear();
    webY.clear();
    for (size_t i = 0; i < points.size(); i += 4)
        if (points[i].radius > 0.05f * radius)
        {
            candidates.push_back (&points[i]);
            webX.push_back (points[i].x);
            webY.push_back (points[i].y);
        }

    web.begin (getWidth(), getHeight(), collectedAt);
    const auto reach = 0.8f * radius;

    // Recent candidates reach out to every later one nearby, fading with
    // age: the web's lines. Thousands of pairs are tried per frame and
    // about half are near, so the search stores and counts each pair
    // without a branch; then only the share drawn is weighed.
    const auto count = candidates.size();
    webPairs.resize (juce::jmax (webPairs.size(), count * count / 2 + 1));
    size_t found = 0;
    juce::int64 cells = 0;
    for (size_t i = 0; i < count; ++i)
    {
        if (candidates[i]->age >= 91)
            continue;

        const auto ax = webX[i], ay = webY[i];
        for (size_t j = i + 1; j < count; ++j)
        {
            const auto dx = webX[j] - ax, dy = webY[j] - ay;
            const auto isNear = dx * dx + dy * dy < reach * reach;
            webPairs[found] = { (juce::uint16) i, (juce::uint16) j };
            found += isNear ? 1 : 0;
            cells += isNear ? WebLines::cellsAlong (dx, dy) : 0;
        }
    }
    web.count (cells);

    const auto share = web.share();
    for (auto k = share.first; k < found; k += share.stride)
    {
        const auto& a = *candidates[webPairs[k].first];
        const auto& b = *candidates[webPairs[k].second];
        const auto dx = b.x - a.x, dy = b.y - a.y;
        const auto alpha = (1.0f - std::sqrt (dx * dx + dy * dy) / reach) * fadeOf (a.age) * 0.45f;
        const auto outerFlipped = a.radius > b.radius ? a.flipped : b.flipped;
        web.add ({ a.x, a.y }, { b.x, b.y }, outerFlipped ? 1 : 0, alpha);
    }
    web.paintInto (dots, Palette::violet.getPixelARGB(), Palette::magenta.getPixelARGB());
}

void PolarSampleComponent::paintGlows()
{
    // New web dots glow: a dot of diameter 4 x fade at alpha 0.15 x fade.
    // At this size and faintness only its ink shows, so the full glow's
    // sprite with the same ink, its alpha scaled by the area, stands in.
    for (const auto* a : webCandidates)
        if (a->age < 40)
        {
            const auto fade = fadeOf (a->age);
            dots.add (a->x, a->y, dotColour (a->flipped).withAlpha (0.15f * fade * fade * fade).getPixelARGB(), glow);
        }
}
