/*
 * Fixes the parameter list the host sees, checking each entry's id, name, range, skew, default and
 * flags against a table, in the host's own order. A second test takes the two skewed selector
 * ranges, block_size and overlap, through equal normalised steps and checks that each step lands
 * on a set plain value and shows that step's item text. Adding, removing or moving any parameter
 * means editing the table to match.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
// One row per host parameter; interval 0 means a continuous range, and skew 1 means no skew.
struct Expected
{
    const char* id;
    const char* name;
    float start, end, interval, skew, defaultValue;
    bool discrete, meta;
};

// Row order is the host's parameter order. Only the four "true" flags mark discrete parameters,
// and only the six display buttons are meta parameters.
constexpr Expected parameterTable[] = {
    { "input", "Input", -20, 20, 0, 1, 0, false, false },
    { "cutoff", "LowpassFc", 20, 8000, 0, 1, 700, false, false },
    { "feedback_param_db", "Feedback", 6, 20, 0, 1, 6, false, false },
    { "highshelf", "HighShelf", 20, 8000, 0, 1, 950, false, false },
    { "boost_db", "HighBoost", 1, 10, 0, 1, 2, false, false },
    { "bypass", "Bypass", 0, 1, 1, 1, 0, true, false },
    { "approach", "Approach", 0, 1, 1, 1, 0, true, false },
    { "enable_fc", "HighFc", 0, 1, 1, 1, 0, true, false },
    { "Regulate", "Regulate", 0, 1, 1, 1, 1, true, false },
    { "focus", "Focus", 0, 6, 0, 1, 0, false, false },
    { "width", "Width", 0, 6, 0, 1, 0, false, false },
    { "output", "Output", -20, 20, 0, 1, 0, false, false },
    { "wetdry", "WetMix", 0, 100, 0, 1, 100, false, false },
    { "fft_attack", "FFT Attack", 1, 8, 1, 1, 2, false, false },
    { "fft_release", "FFT Release", 1, 11, 1, 1, 2, false, false },
    { "block_size", "BlockSize", 64, 4096, 1, 0.3f, 512, false, false },
    { "overlap", "Overlap", 16, 2048, 1, 0.3f, 256, false, false },
    { "peak_smoother", "Peak Smoother", 0.2f, 1, 0.01f, 1.4f, 0.9f, false, false },
    { "rms_smoother", "RMS Smoother", 0.2f, 1, 0.01f, 1.4f, 0.9f, false, false },
    { "limiter_release", "Release", 0.05f, 0.5f, 0.001f, 0.7f, 0.175f, false, false },
    { "fft_size", "FFT Size", 1, 5, 1, 1, 1, false, false },
    { "window_type", "Window Type", 1, 8, 1, 1, 3, false, false },
    { "fft_averaging", "FFT Averaging", 1, 8, 1, 1, 2, false, false },
    { "windowWidth", "Window Width", 760, 1400, 1, 1, 760, false, false },
    { "windowHeight", "Window Height", 650, 900, 1, 1, 650, false, false },
    { "party_mode", "Party Mode", 0, 1, 0, 1, 0, false, false },
    { "stereoButton", "Stereo Button", 0, 1, 0, 1, 0, false, false },
    { "leftButton", "Left Button", 0, 1, 0, 1, 0, false, false },
    { "rightButton", "Right Button", 0, 1, 0, 1, 0, false, false },
    { "midButton", "Mid Button", 0, 1, 0, 1, 1, false, false },
    { "sidesButton", "Sides Button", 0, 1, 0, 1, 1, false, false },
    { "lissajousButton", "Lissajous Button", 0, 1, 0, 1, 0, false, true },
    { "polarSampleButton", "Polar Sample Button", 0, 1, 0, 1, 0, false, true },
    { "polarLevelButton", "Polar Level Button", 0, 1, 0, 1, 1, false, true },
    { "spectrumButton", "Spectrum Button", 0, 1, 0, 1, 0, false, true },
    { "settingsButton", "Settings Button", 0, 1, 0, 1, 0, false, true },
    { "infoButton", "Info Button", 0, 1, 0, 1, 0, false, true },
    { "yAxisRange", "Y-Axis Range", 1, 5, 1, 1, 5, false, false },
};

TEST (ParameterLayout, HostSeesTheParametersInTableOrder)
{
    SorvanePluginAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // An assertion, so the loop below never reads past the end of the table when the counts
    // differ.
    ASSERT_EQ (parameters.size(), static_cast<int> (std::size (parameterTable)));
    // A host's own bypass control is "bypass", not one of the framework's.
    EXPECT_EQ (processor.getBypassParameter(), processor.apvts.getParameter ("bypass"));

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& expected = parameterTable[i];
        SCOPED_TRACE (expected.id);
        // Every parameter must be ranged; if one is not, the test stops here instead of
        // dereferencing null.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        const auto& range = parameter->getNormalisableRange();

        EXPECT_EQ (parameter->paramID, expected.id);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        // A limit of 100 is longer than any name in the table, so no name is cut short.
        EXPECT_EQ (parameter->getName (100), expected.name);
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_FLOAT_EQ (range.start, expected.start);
        EXPECT_FLOAT_EQ (range.end, expected.end);
        EXPECT_FLOAT_EQ (range.interval, expected.interval);
        EXPECT_FLOAT_EQ (range.skew, expected.skew);
        EXPECT_FALSE (range.symmetricSkew);
        // The default is stored normalised, so it is turned back into a plain value before it is
        // compared.
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getDefaultValue()), expected.defaultValue, 1e-6f);
        // On a fresh processor the current value must still equal that default.
        EXPECT_NEAR (ProcessorFixture::getPlain (processor, expected.id), expected.defaultValue, 1e-6f);
        EXPECT_EQ (parameter->isDiscrete(), expected.discrete);
        EXPECT_EQ (parameter->isMetaParameter(), expected.meta);
        EXPECT_TRUE (parameter->isAutomatable());
        // Even the discrete switches such as bypass are not boolean parameters.
        EXPECT_FALSE (parameter->isBoolean());
        EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
    }
}

/** The editor's selectors move in equal normalised steps; the skewed ranges
    map those onto the values whose texts are the selector items. */
TEST (ParameterLayout, SelectorStepsLandOnTheirItems)
{
    SorvanePluginAudioProcessor processor;
    // The plain values are what the skewed ranges give at k / steps, snapped to the interval of 1,
    // and the texts are the selector items.
    const struct
    {
        const char* id;
        std::vector<float> values;
        std::vector<const char*> texts;
    } selectors[] = {
        { "block_size", { 64, 74, 168, 464, 1108, 2260, 4096 }, { "64", "128", "256", "512", "1024", "2048", "4096" } },
        { "overlap", { 16, 19, 47, 137, 331, 678, 1232, 2048 }, { "16", "32", "64", "128", "256", "512", "1024", "2048" } },
    };

    for (const auto& selector : selectors)
    {
        auto* parameter = processor.apvts.getParameter (selector.id);
        // block_size has 7 values, so 6 steps of 1/6; overlap has 8 values, so 7 steps of 1/7.
        const auto steps = selector.values.size() - 1;
        for (std::size_t k = 0; k <= steps; ++k)
        {
            SCOPED_TRACE (juce::String (selector.id) + " step " + juce::String (k));
            const float position = static_cast<float> (k) / static_cast<float> (steps);
            // Example: block_size at step 3 gives position 0.5, and 0.5^(1/0.3) ≈ 0.0992 of the
            // 4032 span is about 400, so 64 + 400 = 464, which shows "512".
            EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (position), selector.values[k]);
            EXPECT_EQ (parameter->getText (position, 0), juce::String (selector.texts[k]));
        }
    }
}
}
