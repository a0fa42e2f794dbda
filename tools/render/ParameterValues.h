#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Reads and describes parameter values the way a user writes them: plain
    numbers in the parameter's own unit, or the texts the parameter shows.
*/
namespace ParameterValues
{
/** The parameter's plain range; 0 to 1 for a parameter that has none of its own. */
juce::NormalisableRange<float> rangeOf (const juce::AudioProcessorParameter& parameter);

/** Formats a plain value briefly: 700, 0.175, -20. */
juce::String formatNumber (double value);

/** The distinct texts a stepped parameter shows, in value order; empty for
    continuous parameters and for those with too many steps to list.
*/
juce::StringArray textsOf (const juce::AudioProcessorParameterWithID& parameter);

/** The normalised value that `text` asks for: one of the parameter's own
    texts ("assist", "Hann", "1024"), or a number inside its plain range.
    Throws UsageError with the range or the texts otherwise.
*/
float normalisedValueFor (const juce::AudioProcessorParameterWithID& parameter, const juce::String& text);

/** Sets the parameter as a host would, notifying its listeners. */
void set (juce::AudioProcessorParameterWithID& parameter, const juce::String& text);
} // namespace ParameterValues
