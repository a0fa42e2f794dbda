#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The editor places its widgets with short keywords; these turn them into
    the framework's settings. Unknown keywords choose the fallback noted.
*/
namespace WidgetKeywords
{
/** "above", "below", "left", "right"; anything else keeps the label's own. */
std::optional<juce::Justification> labelJustification (const juce::String& labelPosition);

/** "hslider", "vslider"; anything else is a rotary knob. */
juce::Slider::SliderStyle sliderStyle (const juce::String& keyword);

/** "editleft", "editright", "editabove", "editbelow"; anything else has no box. */
juce::Slider::TextEntryBoxPosition textBoxPosition (const juce::String& keyword);
}
