/*
 * Converts what a user types into a parameter's normalised value, and describes the values a
 * parameter accepts. rangeOf gives the plain range the other functions work in, and textsOf walks
 * a stepped range for its texts. normalisedValueFor tries the parameter's own text round trip,
 * then a number in range, and otherwise throws a UsageError listing what it accepts. set applies
 * the result as a host gesture.
 */
#include "ParameterValues.h"

#include "UsageError.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>

namespace
{
// textsOf returns nothing once more than this many distinct texts appear, so such parameters are
// offered as numbers only.
constexpr int maximumListedTexts = 32;
constexpr int textLength = 1024;

std::optional<double> parseWholeNumber (const juce::String& text)
{
    const auto trimmed = text.trim().toStdString();

    if (trimmed.empty())
        return std::nullopt;

    char* end = nullptr;
    const auto value = std::strtod (trimmed.c_str(), &end);

    // Trailing characters, as in "5ms", leave end short of the string's end, and inf or nan fail
    // isfinite, so in both cases the text is not a number.
    if (end != trimmed.c_str() + trimmed.size() || ! std::isfinite (value))
        return std::nullopt;

    return value;
}

juce::String rangeText (const juce::NormalisableRange<float>& range)
{
    return ParameterValues::formatNumber (range.start) + " to " + ParameterValues::formatNumber (range.end);
}
} // namespace

namespace ParameterValues
{
juce::NormalisableRange<float> rangeOf (const juce::AudioProcessorParameter& parameter)
{
    if (auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (&parameter))
        return ranged->getNormalisableRange();

    return { 0.0f, 1.0f };
}

juce::String formatNumber (double value)
{
    std::ostringstream stream;
    stream << std::setprecision (6) << value;
    return stream.str();
}

juce::StringArray textsOf (const juce::AudioProcessorParameterWithID& parameter)
{
    const auto range = rangeOf (parameter);

    if (range.interval <= 0.0f)
        return {};

    // E.g. start 0, end 3 and interval 1 give steps 3 and the four values 0, 1, 2 and 3; lround
    // absorbs float error in the division.
    const auto steps = (int) std::lround ((range.end - range.start) / range.interval);

    juce::StringArray texts;

    for (int step = 0; step <= steps; ++step)
    {
        const auto value = range.start + (float) step * range.interval;
        texts.addIfNotAlreadyThere (parameter.getText (range.convertTo0to1 (value), textLength));

        if (texts.size() > maximumListedTexts)
            return {};
    }

    return texts;
}

float normalisedValueFor (const juce::AudioProcessorParameterWithID& parameter, const juce::String& text)
{
    // A text counts as the parameter's own when it comes back unchanged: this
    // accepts "assist" and "1024" but not a text the parameter maps to some
    // fallback value ("5ms" is not an attack time it offers).
    const auto fromText = parameter.getValueForText (text);

    if (std::isfinite (fromText) && parameter.getText (fromText, textLength) == text)
        return fromText;

    const auto range = rangeOf (parameter);
    const auto id = parameter.getParameterID();

    if (const auto number = parseWholeNumber (text))
    {
        // The slack is one millionth of the span. For a range of 20 to 20000 it is about 0.02, so
        // 20000.01 is accepted and jlimit clamps it to 20000.
        const auto tolerance = 1.0e-6 * (range.end - range.start);

        if (*number < range.start - tolerance || *number > range.end + tolerance)
            throw UsageError (("value " + text + " is out of range for \"" + id + "\": " + rangeText (range)).toStdString());

        return range.convertTo0to1 ((float) juce::jlimit ((double) range.start, (double) range.end, *number));
    }

    const auto texts = textsOf (parameter);
    const auto expected = texts.isEmpty() ? "a number from " + rangeText (range)
                                          : "a number from " + rangeText (range) + " or one of: " + texts.joinIntoString (", ");

    throw UsageError (("\"" + text + "\" is not a value of \"" + id + "\"; expected " + expected).toStdString());
}

void set (juce::AudioProcessorParameterWithID& parameter, const juce::String& text)
{
    const auto normalised = normalisedValueFor (parameter, text);
    // The value is resolved before the gesture begins, so a text that throws leaves no gesture
    // open.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalised);
    parameter.endChangeGesture();
}
} // namespace ParameterValues
