#pragma once

#include <juce_core/juce_core.h>

/** The value-to-text and text-to-value rules of the parameters. Values are
    plain (not normalised); the parameter's range clamps and snaps whatever a
    text rule returns. */
namespace ParameterText
{
juce::String twoDecimals (float value);
juce::String threeDecimals (float value);

/** The leading decimal number, 0 when there is none. */
float decimalValue (const juce::String& text);

/** The leading integer (optional sign, then digits), 0 when there is none. */
float integerValue (const juce::String& text);

/** Nearest list entry; empty when the index is past the list. */
juce::String choiceText (float value, const juce::StringArray& choices);

/** Index of the exactly matching entry, -1 when none matches. */
float choiceValue (const juce::String& text, const juce::StringArray& choices);

juce::String onOffText (float value);
float onOffValue (const juce::String& text);

juce::String attackText (float value);
float attackValue (const juce::String& text);
juce::String releaseText (float value);
float releaseValue (const juce::String& text);
juce::String fftSizeText (float value);
float fftSizeValue (const juce::String& text);
juce::String windowText (float value);
float windowValue (const juce::String& text);
juce::String averagingText (float value);
float averagingValue (const juce::String& text);
juce::String yAxisText (float value);
float yAxisValue (const juce::String& text);

/** The selector steps that a value of "block_size", "overlap" or one of the
    smoothers falls into. */
juce::String blockSizeText (float value);
juce::String overlapText (float value);
juce::String smootherText (float value);
}
