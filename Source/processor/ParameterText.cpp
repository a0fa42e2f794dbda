/*
 * Converts plain parameter values to display texts and back. Fixed lists map the values 1...n to
 * texts by truncating the value, step tables map a continuous value to the text of the range it
 * falls in, and choice lists round to the nearest index. Each text rule returns a number for any
 * text: an unmatched text gives the last list value, 0 or -1, and the parameter's range then
 * clamps it.
 */
#include "ParameterText.h"

#include <array>

namespace ParameterText
{
namespace
{
    /** Texts of the values 1...n. A text that matches none of the first n - 1
        entries means the last value, so a selector always lands somewhere. */
    template <std::size_t n>
    using ValueTexts = std::array<const char*, n>;

    // Truncates toward zero, so 2.7 picks entry 1, "10ms" for attack. With n = 8, values from 8 up
    // to just below 9 give "100ms", and 9 gives an empty text. NaN fails every comparison, so the
    // negated test returns empty for it too.
    template <std::size_t n>
    juce::String listText (float value, const ValueTexts<n>& texts)
    {
        // Checked before the cast: truncating a value far out of range is undefined.
        if (! (value >= 1.0f && value < static_cast<float> (n + 1)))
            return {};
        return texts[static_cast<std::size_t> (value) - 1];
    }

    template <std::size_t n>
    float listValue (const juce::String& text, const ValueTexts<n>& texts)
    {
        // Stops one entry short, because any text that reaches the end maps to n whether or not it
        // matches the last entry.
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (text == texts[i])
                return static_cast<float> (i + 1);
        return static_cast<float> (n);
    }

    struct Step
    {
        float limit;
        const char* text;
    };

    /** The text of the first step whose limit the value stays below (or
        reaches, when inclusive); the last text otherwise. */
    template <std::size_t n>
    juce::String stepText (float value, const std::array<Step, n>& steps, const char* last, bool inclusive)
    {
        for (const auto& step : steps)
            if (value < step.limit || (inclusive && value == step.limit))
                return step.text;
        return last;
    }

    // Entry i holds the text of value i + 1.
    constexpr ValueTexts<8> attackTexts { "1ms", "10ms", "20ms", "30ms", "40ms", "50ms", "75ms", "100ms" };
    constexpr ValueTexts<11> releaseTexts { "10ms", "50ms", "100ms", "150ms", "200ms", "250ms", "300ms", "350ms", "400ms", "450ms", "500ms" };
    constexpr ValueTexts<5> fftSizeTexts { "1024", "2048", "4096", "8192", "16384" };
    constexpr ValueTexts<8> windowTexts { "Rectangular", "Triangular", "Hann", "Hamming", "Blackman", "Blackman-Harris", "Flat Top", "Kaiser" };
    constexpr ValueTexts<8> averagingTexts { "0.02", "0.1", "0.2", "0.3", "0.5", "0.7", "0.9", "1.0" };
    constexpr ValueTexts<5> yAxisTexts { "-20", "-40", "-60", "-80", "-100" };
}

// Fixed decimal places, so 0.5 gives "0.50".
juce::String twoDecimals (float value) { return juce::String (static_cast<double> (value), 2); }
juce::String threeDecimals (float value) { return juce::String (static_cast<double> (value), 3); }

float decimalValue (const juce::String& text) { return static_cast<float> (text.getDoubleValue()); }

// Reads one optional sign, then ASCII digits only. " 5" or "+-5" give 0, and a decimal part is cut
// off, so "12.9" gives 12.
float integerValue (const juce::String& text)
{
    auto p = text.getCharPointer();
    const bool negative = *p == '-';
    if (negative || *p == '+')
        ++p;

    // Accumulated as double so that a long run of digits saturates instead of wrapping.
    double magnitude = 0.0;
    for (; *p >= '0' && *p <= '9'; ++p)
        magnitude = magnitude * 10.0 + static_cast<double> (*p - '0');

    return static_cast<float> (negative ? -magnitude : magnitude);
}

juce::String choiceText (float value, const juce::StringArray& choices)
{
    // Adding 0.5 and then truncating toward zero rounds: 1.4 becomes 1.9 and picks index 1. A
    // value of -1.4 becomes -0.9, passes the lower bound and truncates to index 0. With two
    // choices, 1.6 becomes 2.1 and gives an empty text.
    const float rounded = value + 0.5f;
    if (! (rounded > -1.0f && rounded < static_cast<float> (choices.size())))
        return {};
    return choices[static_cast<int> (rounded)];
}

float choiceValue (const juce::String& text, const juce::StringArray& choices)
{
    return static_cast<float> (choices.indexOf (text));
}

// Only the exact, case-sensitive text "On" reads back as 1; "on" or anything else gives 0.
juce::String onOffText (float value) { return value > 0.5f ? "On" : "Off"; }
float onOffValue (const juce::String& text) { return text == "On" ? 1.0f : 0.0f; }

juce::String attackText (float value) { return listText (value, attackTexts); }
float attackValue (const juce::String& text) { return listValue (text, attackTexts); }
juce::String releaseText (float value) { return listText (value, releaseTexts); }
float releaseValue (const juce::String& text) { return listValue (text, releaseTexts); }
juce::String fftSizeText (float value) { return listText (value, fftSizeTexts); }
juce::String windowText (float value) { return listText (value, windowTexts); }
float windowValue (const juce::String& text) { return listValue (text, windowTexts); }
juce::String averagingText (float value) { return listText (value, averagingTexts); }
float averagingValue (const juce::String& text) { return listValue (text, averagingTexts); }
juce::String yAxisText (float value) { return listText (value, yAxisTexts); }
float yAxisValue (const juce::String& text) { return listValue (text, yAxisTexts); }

float fftSizeValue (const juce::String& text)
{
    // Compared as numbers, so "2048 points" still means 2048.
    const float size = integerValue (text);
    // 1024 << i for i from 0 to 3 covers 1024 to 8192 and gives values 1 to 4. Any other number,
    // 16384 or not, gives 5.
    for (int i = 0; i < 4; ++i)
        if (size == static_cast<float> (1024 << i))
            return static_cast<float> (i + 1);
    return 5.0f;
}

juce::String blockSizeText (float value)
{
    // Inclusive limits: 64 or less reads "64", and 300 is above 256 but not above 512, so it reads
    // "512". From 513 to 2047 reads "1024", up to 4095 reads "2048", and above that reads "4096".
    static constexpr std::array<Step, 6> steps { { { 64.0f, "64" }, { 128.0f, "128" }, { 256.0f, "256" }, { 512.0f, "512" }, { 2047.0f, "1024" }, { 4095.0f, "2048" } } };
    return stepText (value, steps, "4096", true);
}

juce::String overlapText (float value)
{
    // Exclusive limits: 17 reads "16", 18 reads "32", and 4095 or more reads "4096".
    static constexpr std::array<Step, 8> steps { { { 18.0f, "16" }, { 40.0f, "32" }, { 100.0f, "64" }, { 255.0f, "128" }, { 511.0f, "256" }, { 1023.0f, "512" }, { 2047.0f, "1024" }, { 4095.0f, "2048" } } };
    return stepText (value, steps, "4096", false);
}

juce::String smootherText (float value)
{
    // Exclusive limits: 0.86 is not below 0.84 but is below 0.89, so it reads "0.85". Values of
    // 0.99 and above read "1.00".
    static constexpr std::array<Step, 11> steps { { { 0.25f, "0.20" }, { 0.40f, "0.30" }, { 0.49f, "0.40" }, { 0.59f, "0.50" }, { 0.64f, "0.60" }, { 0.69f, "0.65" }, { 0.74f, "0.70" }, { 0.79f, "0.75" }, { 0.84f, "0.80" }, { 0.89f, "0.85" }, { 0.99f, "0.90" } } };
    return stepText (value, steps, "1.00", false);
}
}
