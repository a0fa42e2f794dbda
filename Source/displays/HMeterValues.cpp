#include "HMeterValues.h"

#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <cmath>

namespace Gui
{
HMeterValues::HMeterValues() = default;
HMeterValues::~HMeterValues() = default;

void HMeterValues::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xB2));

    if (auto* zovOde = dynamic_cast<ZovOdeLookAndFeel*> (&getLookAndFeel()))
        g.setFont (zovOde->scaleFont);
    else
        g.setFont (10.0f);

    const auto rightEdge = (float) (juce::jmax (getWidth() - 4, 0) + 2);
    const auto scaleHeight = (float) juce::jmax (getHeight() - 4, 0);
    const auto fontHeight = g.getCurrentFont().getHeight();
    const auto textWidth = (int) std::lround (3.5f * fontHeight);
    const auto textHeight = (int) std::lround (1.2f * fontHeight);

    // +6 dB at the top, -60 dB at the bottom of the scale.
    for (const auto mark : { 6, 0, -6, -12, -24, -36, -48, -60 })
    {
        const auto y = (float) (mark + 60) * -scaleHeight / 66.0f + scaleHeight;
        // The end marks would be cut in half at the edges; they stay inside.
        const auto area = juce::Rectangle<int> { (int) (rightEdge - (float) textWidth), (int) (y - (float) (textHeight / 2)), textWidth, textHeight }
                              .constrainedWithin (getLocalBounds());
        g.drawText (juce::String (mark), area, juce::Justification::right, true);
    }
}
}
