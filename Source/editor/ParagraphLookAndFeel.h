#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a label's text as a paragraph: wrapped at word boundaries from the
    top-left corner, never squeezed or split inside a word. Explicit line
    breaks start new lines. */
class ParagraphLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    /** The height the label's text needs at the label's width. */
    static float textHeight (const juce::Label& label);
};
