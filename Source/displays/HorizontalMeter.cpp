#include "HorizontalMeter.h"

#include <cmath>

namespace Gui
{
namespace
{
    constexpr float cornerSize = 3.0f;

    juce::ColourGradient bottomToTop (int height, juce::uint32 bottom, juce::uint32 middle, juce::uint32 top)
    {
        juce::ColourGradient gradient { juce::Colour { bottom }, 0.0f, (float) height, juce::Colour { top }, 0.0f, 0.0f, false };
        gradient.addColour (0.5, juce::Colour { middle });
        return gradient;
    }
}

HorizontalMeter::HorizontalMeter (std::function<float()>&& source, bool shouldDoubleFill, bool shouldHideBar, bool shouldShowValue)
    : valueSource (std::move (source))
    , doubleFill (shouldDoubleFill)
    , hideBar (shouldHideBar)
    , showValue (shouldShowValue)
{
    startTimerHz (refreshRate);
}

HorizontalMeter::~HorizontalMeter() = default;

void HorizontalMeter::timerCallback()
{
    const auto changed = advanceFrame();

    if (! changed.isEmpty())
        repaint (changed);
}

juce::Rectangle<int> HorizontalMeter::advanceFrame()
{
    const auto barBefore = barHeight();
    const auto peakBefore = ballistics.displayedPeak;

    ballistics.advance (valueSource());

    juce::Rectangle<int> changed;

    if (! hideBar && barHeight() != barBefore)
        changed = barChange (barBefore, barHeight());

    // The colour turns at 0 dB, the text with its first decimal.
    if (showValue && ballistics.displayedPeak != peakBefore
        && (juce::String (ballistics.displayedPeak, 1) != juce::String (peakBefore, 1) || (ballistics.displayedPeak >= 0.0f) != (peakBefore >= 0.0f)))
        changed = changed.getUnion (peakTextArea());

    return changed;
}

float HorizontalMeter::barHeight() const
{
    // -100 dB keeps a 6-pixel stub; the bar reaches the top a few dB
    // above 0. Out-of-range values stay inside the meter.
    const auto h = (float) getHeight();
    const auto innerHeight = (float) juce::jmax (getHeight() - 4, 0);
    return juce::jlimit (0.0f, innerHeight, (ballistics.level + 100.0f) * (h - 6.0f) / 106.0f + 6.0f);
}

juce::Rectangle<int> HorizontalMeter::barChange (float from, float to) const
{
    // The rows between the two tops, and below them the rounded corners
    // (which reach the bottom ones while the bar is short), with a row
    // either side for the edges' smoothing.
    const auto bottom = (float) juce::jmax (getHeight() - 4, 0) + 2.0f;
    const auto top = std::floor (bottom - juce::jmax (from, to)) - 1.0f;
    const auto lowest = std::ceil (bottom - juce::jmin (from, to) + 2.0f * cornerSize) + 1.0f;
    return juce::Rectangle<int> (0, (int) top, getWidth(), (int) (lowest - top)).getIntersection (getLocalBounds());
}

juce::Rectangle<int> HorizontalMeter::peakTextArea() const
{
    // One 12-pixel line at the bottom of the area the text is fitted in,
    // which ends 4 pixels above the meter's foot; a spare row either side.
    return juce::Rectangle<int> (0, getHeight() - 4 - 12 - 2, getWidth(), 12 + 4).getIntersection (getLocalBounds());
}

void HorizontalMeter::resized()
{
    barGradient = bottomToTop (getHeight(), 0xBF440B7D, 0xBF5553A4, 0xBFED1D6B);
    overlayGradient = bottomToTop (getHeight(), 0xE6440B7D, 0xE65553A4, 0xE6ED1D6B);

    background.clear();
    background.addRoundedRectangle (2.0f, 2.0f, (float) juce::jmax (getWidth() - 4, 0), (float) juce::jmax (getHeight() - 4, 0), cornerSize);

    const auto drawBar = ! hideBar && getWidth() > 0 && getHeight() > 0;
    barImage = drawBar ? imageOf (barGradient) : juce::Image();
    overlayImage = drawBar && doubleFill ? imageOf (overlayGradient) : juce::Image();
}

juce::Image HorizontalMeter::imageOf (const juce::ColourGradient& gradient) const
{
    juce::Image image (juce::Image::ARGB, getWidth(), getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setGradientFill (gradient);
    g.fillAll();
    return image;
}

void HorizontalMeter::paint (juce::Graphics& g)
{
    if (! hideBar)
        paintBar (g, barHeight());

    if (showValue)
        paintPeakValue (g);
}

void HorizontalMeter::paintBar (juce::Graphics& g, float barHeight)
{
    const auto innerWidth = (float) juce::jmax (getWidth() - 4, 0);
    const auto innerHeight = (float) juce::jmax (getHeight() - 4, 0);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x4C));
    g.fillPath (background);

    bar.clear();
    bar.addRoundedRectangle (2.0f, innerHeight + 2.0f - barHeight, innerWidth, barHeight, cornerSize);

    // Clipping and drawing the images untiled is cheaper than image fills,
    // which wrap every pixel's position as if the image were a tile. Both
    // draws go through the clip's edge coverage, as two fills of the path do.
    const juce::Graphics::ScopedSaveState unclipped (g);
    g.reduceClipRegion (bar);
    g.setOpacity (1.0f);
    g.drawImageAt (barImage, 0, 0);

    if (doubleFill)
        g.drawImageAt (overlayImage, 0, 0);
}

void HorizontalMeter::paintPeakValue (juce::Graphics& g)
{
    const auto peak = ballistics.displayedPeak;

    if (peak != peakTextValue)
    {
        peakTextValue = peak;
        peakText = juce::String (peak, 1);
    }

    g.setColour (juce::Colour { peak >= 0.0f ? 0xE6D9204Cu : 0xE6EDECEDu });
    g.setFont (12.0f);
    // "-100.0" is wider than the bar: narrowed rather than cut short.
    g.drawFittedText (peakText, juce::Rectangle<int> { 0, -4, getWidth(), getHeight() }, juce::Justification::centredBottom, 1, 0.7f);
}
}
