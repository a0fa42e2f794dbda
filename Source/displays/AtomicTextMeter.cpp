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
