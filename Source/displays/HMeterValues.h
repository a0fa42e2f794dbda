#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Gui
{
/** The dB marks from +6 down to -60 beside the bar meters, right-aligned
    to the component's right edge. Paints only when repainted.
*/
class HMeterValues : public juce::Component
{
public:
    HMeterValues();
    ~HMeterValues() override;

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HMeterValues)
};
}
