/*
 * Builds the --list-params text: each parameter that has an ID becomes one fixed-width line from
 * describe(), and parameters without an ID are skipped.
 */
#include "ParameterListing.h"

#include "ParameterValues.h"

namespace
{
juce::String describe (const juce::AudioProcessorParameterWithID& parameter)
{
    const auto range = ParameterValues::rangeOf (parameter);
    const auto defaultNormalised = parameter.getDefaultValue();

    auto rangeColumn = ParameterValues::formatNumber (range.start) + " .. " + ParameterValues::formatNumber (range.end);

    if (range.interval > 0.0f)
        rangeColumn << " step " << ParameterValues::formatNumber (range.interval);

    // The default is stored normalised, so it is converted to the plain range for the number and
    // passed unchanged to getText for the shown text.
    auto line = parameter.getParameterID().paddedRight (' ', 19) + " "
                + parameter.getName (64).paddedRight (' ', 20) + " "
                + rangeColumn.paddedRight (' ', 28) + " default "
                + ParameterValues::formatNumber (range.convertFrom0to1 (defaultNormalised))
                + " (\"" + parameter.getText (defaultNormalised, 64) + "\")";

    const auto texts = ParameterValues::textsOf (parameter);

    // The texts column appears only for two or more distinct texts.
    if (texts.size() > 1)
        line << "  texts: " << texts.joinIntoString (", ");

    return line;
}
} // namespace

juce::String listParameters (juce::AudioProcessor& processor)
{
    juce::String listing;

    for (auto* parameter : processor.getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            listing << describe (*withId) << "\n";

    return listing;
}
