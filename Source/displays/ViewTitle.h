#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The caption under each sound-field view, in the grey of the scales. */
namespace ViewTitle
{
void style (juce::Label&, const juce::String& text);
}
