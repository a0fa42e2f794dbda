/*
 * Polls a value source on a timer and repaints only when the shown number or its sign-dependent
 * colour would change. paint reads the source again and keeps that reading for the next
 * comparison.
 */
#include "AtomicTextMeter.h"

#include "ReadoutText.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

namespace Gui
{
AtomicTextMeter::AtomicTextMeter (std::function<float()> source)
    : valueSource (std::move (source))
{
    startTimer (83);
}

AtomicTextMeter::~AtomicTextMeter() = default;

void AtomicTextMeter::timerCallback()
{
    // Most readings round to the number already shown.
    const auto reading = valueSource();

    // The sign test matters near 0, where the text may round the same while the colour flips.
    if (readoutText (reading) != readoutText (value) || (reading >= 0.0f) != (value >= 0.0f))
        repaint();
}

void AtomicTextMeter::paint (juce::Graphics& g)
{
    value = valueSource();

    if (auto* zovOde = dynamic_cast<ZovOdeLookAndFeel*> (&getLookAndFeel()))
        g.setFont (zovOde->readoutFont);

    g.setColour (juce::Colour { value >= 0.0f ? 0xFFD9204Cu : 0xFFEDECEDu });
    g.drawText (readoutText (value), getLocalBounds(), juce::Justification::centredBottom, true);
}
}
