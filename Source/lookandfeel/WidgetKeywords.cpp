/*
 * Turns the editor's layout keywords into framework settings by exact, case-sensitive comparison,
 * each function falling back when nothing matches.
 */
#include "WidgetKeywords.h"

namespace WidgetKeywords
{
std::optional<juce::Justification> labelJustification (const juce::String& labelPosition)
{
    if (labelPosition == "above")
        return juce::Justification::centredTop;
    if (labelPosition == "below")
        return juce::Justification::centredBottom;
    if (labelPosition == "left")
        return juce::Justification::centredLeft;
    if (labelPosition == "right")
        return juce::Justification::centredRight;
    // No justification for unknown keywords, so the caller keeps the label's current one.
    return std::nullopt;
}

juce::Slider::SliderStyle sliderStyle (const juce::String& keyword)
{
    if (keyword == "hslider")
        return juce::Slider::LinearHorizontal;
    if (keyword == "vslider")
        return juce::Slider::LinearVertical;
    // Anything else, an empty keyword included, becomes a rotary knob dragged either way.
    return juce::Slider::RotaryHorizontalVerticalDrag;
}

juce::Slider::TextEntryBoxPosition textBoxPosition (const juce::String& keyword)
{
    if (keyword == "editleft")
        return juce::Slider::TextBoxLeft;
    if (keyword == "editright")
        return juce::Slider::TextBoxRight;
    if (keyword == "editabove")
        return juce::Slider::TextBoxAbove;
    if (keyword == "editbelow")
        return juce::Slider::TextBoxBelow;
    // Unknown keywords hide the value box.
    return juce::Slider::NoTextBox;
}
}
