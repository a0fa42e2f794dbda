/*
 * Checks the texts that parameters hand a host in both directions: a plain value turned into text
 * through getText, and a typed text turned into a value through getValueForText. It also calls the
 * ParameterText helpers directly on values no parameter can hold, and pins the exact
 * single-precision limits where the smoother texts change. Cases are written as plain values, and
 * each one passes through the parameter's range on its way in or out.
 */
#include "ParameterText.h"
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
// The same row serves both ways: value to text in the first test, text to value in the second.
struct TextCase
{
    const char* id;
    float value;
    const char* text;
};

/** What a host shows for a plain value, through the parameter itself. */
TEST (ParameterText, ValuesShowAsTheHostSeesThem)
{
    // Values next to a limit fix where a text changes: block_size shows "64" at 64 but "128" at
    // 65, and overlap shows "16" at 17 but "32" at 18.
    const TextCase cases[] = {
        { "input", 0.0f, "0.00" },
        { "cutoff", 700.0f, "700.00" },
        { "input", -20.0f, "-20.00" },
        { "limiter_release", 0.175f, "0.175" },
        { "bypass", 0.0f, "in" },
        { "bypass", 1.0f, "out" },
        { "approach", 0.0f, "direct" },
        { "approach", 1.0f, "assist" },
        { "enable_fc", 0.0f, "auto" },
        { "Regulate", 1.0f, "manual" },
        { "fft_attack", 1.0f, "1ms" },
        { "fft_attack", 7.0f, "75ms" },
        { "fft_attack", 8.0f, "100ms" },
        { "fft_release", 1.0f, "10ms" },
        { "fft_release", 11.0f, "500ms" },
        { "fft_size", 1.0f, "1024" },
        { "fft_size", 5.0f, "16384" },
        { "window_type", 3.0f, "Hann" },
        { "window_type", 6.0f, "Blackman-Harris" },
        { "window_type", 8.0f, "Kaiser" },
        { "fft_averaging", 1.0f, "0.02" },
        { "fft_averaging", 8.0f, "1.0" },
        { "yAxisRange", 1.0f, "-20" },
        { "yAxisRange", 5.0f, "-100" },
        { "block_size", 64.0f, "64" },
        { "block_size", 65.0f, "128" },
        { "block_size", 512.0f, "512" },
        { "block_size", 600.0f, "1024" },
        { "block_size", 2047.0f, "1024" },
        { "block_size", 2048.0f, "2048" },
        { "block_size", 4096.0f, "4096" },
        { "overlap", 17.0f, "16" },
        { "overlap", 18.0f, "32" },
        { "overlap", 1232.0f, "1024" },
        { "overlap", 2048.0f, "2048" },
        { "peak_smoother", 0.2f, "0.20" },
        { "peak_smoother", 0.75f, "0.75" },
        { "rms_smoother", 0.9f, "0.90" },
        { "rms_smoother", 1.0f, "1.00" },
        { "windowWidth", 760.0f, "760" },
        { "windowHeight", 800.0f, "800" },
        { "party_mode", 1.0f, "1.00" },
        { "stereoButton", 0.0f, "Off" },
        { "midButton", 1.0f, "On" },
        { "lissajousButton", 1.0f, "1.00" },
    };

    SorvanePluginAudioProcessor processor;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " at " + juce::String (c.value));
        auto* parameter = processor.apvts.getParameter (c.id);
        // getText takes a normalised value, so the plain value is converted first; a length of 0
        // asks for the full text.
        EXPECT_EQ (parameter->getText (parameter->convertTo0to1 (c.value), 0), juce::String (c.text));
    }
}

/** What a typed text sets, after the range has clamped and snapped it. */
TEST (ParameterText, TextsSetValuesAsTheHostSeesThem)
{
    // Unreadable or out-of-range texts still land on a value of the range: "abc" and "-5" give the
    // minimum and a huge number the maximum. "OUT", "on" and "hann" match no item, since "out",
    // "On" and "Hann" do, so item matching is case-sensitive.
    const TextCase cases[] = {
        { "bypass", 1.0f, "out" },
        { "bypass", 0.0f, "OUT" },
        { "bypass", 0.0f, "in" },
        { "Regulate", 0.0f, "auto" },
        { "fft_attack", 8.0f, "5ms" },
        { "fft_attack", 7.0f, "75ms" },
        { "fft_attack", 8.0f, "100ms" },
        { "fft_release", 11.0f, "" },
        { "fft_release", 10.0f, "450ms" },
        { "fft_size", 5.0f, "3000" },
        { "fft_size", 4.0f, "8192" },
        { "fft_size", 2.0f, "2048 points" },
        { "window_type", 7.0f, "Flat Top" },
        { "window_type", 8.0f, "hann" },
        { "fft_averaging", 1.0f, "0.02" },
        { "fft_averaging", 8.0f, "0.95" },
        { "yAxisRange", 5.0f, "-30" },
        { "yAxisRange", 4.0f, "-80" },
        { "peak_smoother", 0.75f, "0.75" },
        { "peak_smoother", 0.2f, "abc" },
        { "rms_smoother", 1.0f, "7" },
        { "limiter_release", 0.1f, "0.1" },
        { "block_size", 1024.0f, "1024" },
        { "block_size", 64.0f, "-5" },
        { "block_size", 4096.0f, "99999999999999" },
        { "overlap", 100.0f, "+100" },
        { "stereoButton", 1.0f, "On" },
        { "stereoButton", 0.0f, "on" },
        { "input", 3.5f, "3.5" },
        { "windowWidth", 900.0f, "900" },
    };

    SorvanePluginAudioProcessor processor;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " from \"" + c.text + "\"");
        auto* parameter = processor.apvts.getParameter (c.id);
        // The result goes through the range, so clamping and snapping to the interval show up in
        // the plain value compared.
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValueForText (c.text)), c.value, 1e-5f);
    }
}

/** Values a parameter never holds still give a defined text. */
TEST (ParameterText, RulesAreDefinedOutsideTheRanges)
{
    const juce::StringArray choices { "in", "out" };
    // 1.6 rounds to index 2, which has no item, so the text is empty, while 1.4 rounds to index 1,
    // which is "out".
    EXPECT_EQ (ParameterText::choiceText (1.6f, choices), "");
    EXPECT_EQ (ParameterText::choiceText (-3.0f, choices), "");
    EXPECT_EQ (ParameterText::choiceText (1.4f, choices), "out");
    EXPECT_EQ (ParameterText::attackText (0.0f), "");
    EXPECT_EQ (ParameterText::attackText (9.0f), "");
    EXPECT_EQ (ParameterText::attackText (1e30f), "");
    EXPECT_EQ (ParameterText::windowText (std::numeric_limits<float>::quiet_NaN()), "");
    // Reads the leading sign and digits and ignores the rest; text that starts with none of them
    // gives 0.
    EXPECT_EQ (ParameterText::integerValue ("12abc"), 12.0f);
    EXPECT_EQ (ParameterText::integerValue ("-7"), -7.0f);
    EXPECT_EQ (ParameterText::integerValue ("x1"), 0.0f);
}

/** The smoother steps compare single-precision values with single-precision limits. */
TEST (ParameterText, SmootherStepsChangeExactlyAtTheirLimits)
{
    // Each pair sits on or just below a limit, such as 0.2499 and 0.25, so a limit checked in
    // double precision or moved would change a text.
    const std::pair<float, const char*> cases[] = {
        { 0.2499f, "0.20" },
        { 0.25f, "0.30" },
        { 0.4f, "0.40" },
        { 0.49f, "0.50" },
        { 0.6399f, "0.60" },
        { 0.64f, "0.65" },
        { 0.89f, "0.90" },
        { 0.9899f, "0.90" },
        { 0.99f, "1.00" },
    };
    for (const auto& [value, text] : cases)
    {
        SCOPED_TRACE (value);
        EXPECT_EQ (ParameterText::smootherText (value), text);
    }
}
}
