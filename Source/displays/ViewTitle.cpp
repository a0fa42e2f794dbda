/*
 * Gives a caption label its text, centred in a 14-point font in the scales' grey, without sending
 * a notification.
 */
#include "ViewTitle.h"

#include "lookandfeel/Palette.h"

namespace ViewTitle
{
void style (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setFont (juce::Font (14.0f));
    label.setColour (juce::Label::textColourId, Palette::outlineGrey);
}
}
