/*
 * Lays out a label's text word-wrapped at the label's width with its font, colour and
 * justification; drawing and measuring share that one layout, so a measured height matches what is
 * drawn.
 */
#include "ParagraphLookAndFeel.h"

namespace
{
juce::TextLayout layoutOf (const juce::Label& label)
{
    juce::AttributedString text;
    text.append (label.getText(), label.getFont(), label.findColour (juce::Label::textColourId));
    text.setWordWrap (juce::AttributedString::byWord);
    text.setJustification (label.getJustificationType());

    juce::TextLayout layout;
    layout.createLayout (text, (float) label.getWidth());
    return layout;
}
}

void ParagraphLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    if (label.isBeingEdited())
        return;

    layoutOf (label).draw (g, label.getLocalBounds().toFloat());
}

float ParagraphLookAndFeel::textHeight (const juce::Label& label)
{
    return layoutOf (label).getHeight();
}
