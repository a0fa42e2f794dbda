#include "SorvanePluginPluginEditor.h"

void SorvanePluginAudioProcessorEditor::timerCallback()
{
    // The window repaints itself while the host settles its size and the
    // pictures come up; afterwards only what changes repaints.
    const auto elapsedSeconds = (juce::Time::getMillisecondCounterHiRes() - startTimeMs) / 1000.0;

    if (elapsedSeconds >= 2.8)
    {
        stopTimer();
        return;
    }

    repaint();
}

void SorvanePluginAudioProcessorEditor::resampleBackdrop()
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    if (backdropAtSize.getWidth() == getWidth() && backdropAtSize.getHeight() == getHeight())
        return;

    backdropAtSize = juce::Image (juce::Image::RGB, getWidth(), getHeight(), false);
    juce::Graphics g (backdropAtSize);
    g.fillAll (getLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (backgroundBright.isValid())
        g.drawImage (backgroundBright, backdropAtSize.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

    if (wordmarkBright.isValid())
    {
        // 7 % of the picture's size, centred, 10 pixels from the top.
        const auto width = static_cast<int> ((float) wordmarkBright.getWidth() * 0.07f);
        const auto height = static_cast<int> ((float) wordmarkBright.getHeight() * 0.07f);
        const auto x = static_cast<int> (((float) getWidth() - (float) wordmarkBright.getWidth() * 0.07f) * 0.5f);
        g.drawImage (wordmarkBright, juce::Rectangle<int> { x, 10, width, height }.toFloat(), juce::RectanglePlacement::stretchToFit);
    }

    handOutBackdrop();
}

void SorvanePluginAudioProcessorEditor::handOutBackdrop()
{
    // The polar views draw what lies behind them themselves, opaque, so
    // the window copies their frames instead of blending them over this.
    if (backdropAtSize.getBounds() != getLocalBounds())
        return;

    const auto behind = [this] (const juce::Component& view)
    {
        const auto area = getLocalArea (&view, view.getLocalBounds()).getIntersection (getLocalBounds());
        return area.isEmpty() ? juce::Image() : backdropAtSize.getClippedImage (area);
    };
    polarSampleContainer.polarSample.setBackdrop (behind (polarSampleContainer.polarSample));
    polarLevelContainer.polarLevel.setBackdrop (behind (polarLevelContainer.polarLevel));
}

juce::Rectangle<int> SorvanePluginAudioProcessorEditor::shownSoundFieldArea() const
{
    for (const auto* view : std::initializer_list<const juce::Component*> { &vectorscopeContainer, &polarSampleContainer, &polarLevelContainer })
        if (view->isVisible())
            return view->getBounds();

    return {};
}

void SorvanePluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    // Everything behind the controls changes only with the size, so a frame
    // of a view only copies the pixels behind it.
    resampleBackdrop();

    // Scaled, a fill would wrap at the edges: the image is drawn whole.
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
    {
        g.drawImageAt (backdropAtSize, 0, 0);
        return;
    }

    // The vectorscope repaints one large rectangle or so a frame (the polar
    // views are opaque and cover their own): there the backdrop is copied
    // as an image of just that part, the cheapest per pixel, which the
    // fill's wrapping arithmetic is not.
    const juce::Graphics::ScopedSaveState unclipped (g);
    const auto soundField = shownSoundFieldArea();

    if (g.clipRegionIntersects (soundField))
    {
        const juce::Graphics::ScopedSaveState inView (g);
        g.reduceClipRegion (soundField);
        const auto area = g.getClipBounds();
        g.drawImage (backdropAtSize, area.getX(), area.getY(), area.getWidth(), area.getHeight(), area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }

    // Elsewhere a frame repaints many small areas (meter rows, the
    // spectrum's bands): drawn as an image, the backdrop would be cut to
    // them through an edge table as large as their bounds, which costs far
    // more than the pixels; as a fill it is copied rectangle by rectangle,
    // the same pixels.
    g.excludeClipRegion (soundField);
    g.setTiledImageFill (backdropAtSize, 0, 0, 1.0f);
    g.fillRect (g.getClipBounds());
}
