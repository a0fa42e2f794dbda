/*
 * Builds the processor's parameter layout. Each parameter has an ID, a name, a NormalisableRange
 * and a default, plus attributes that turn values into text and back using ParameterText's
 * functions. Small helpers cut the repetition: range packs start, end, step and skew, while
 * shownWith and convertedWith attach the text functions. choice makes an integer index parameter
 * whose texts come from a list in the ChoiceLists passed in.
 */
#include "ParameterLayout.h"

#include "ParameterText.h"

namespace
{
using Attributes = juce::AudioProcessorValueTreeStateParameterAttributes;
using Parameter = juce::AudioProcessorValueTreeState::Parameter;

// Every parameter, choices included, gets version hint 0 in its ParameterID.
std::unique_ptr<Parameter> parameter (const char* id, const char* name, juce::NormalisableRange<float> range, float defaultValue, const Attributes& attributes = {})
{
    return std::make_unique<Parameter> (juce::ParameterID { id, 0 }, name, range, defaultValue, attributes);
}

// An interval of 0 makes the range continuous. A skew below 1 gives more of the control's travel
// to the low end, as the 0.3 for block_size and overlap does.
juce::NormalisableRange<float> range (float start, float end, float interval, float skew = 1.0f)
{
    return { start, end, interval, skew };
}

// Adapts a plain function pointer to JUCE's text callback; the lambda ignores the maximum-length
// argument.
Attributes shownWith (juce::String (*toText) (float))
{
    return Attributes().withStringFromValueFunction ([toText] (float value, int)
                                                     { return toText (value); });
}

// Also attaches a parser, so text typed by the user is turned back into a value.
Attributes convertedWith (juce::String (*toText) (float), float (*toValue) (const juce::String&))
{
    return shownWith (toText).withValueFromStringFunction (toValue);
}

/** An integer range over the list's indices whose texts are the list's entries. */
std::unique_ptr<Parameter> choice (const char* id, const char* name, const juce::StringArray& choices, float defaultValue)
{
    // The lambdas capture the list by reference, so the ChoiceLists passed to
    // createParameterLayout has to stay alive as long as these parameters convert text.
    const auto attributes = Attributes()
                                .withStringFromValueFunction ([&choices] (float value, int)
                                                              { return ParameterText::choiceText (value, choices); })
                                .withValueFromStringFunction ([&choices] (const juce::String& text)
                                                              { return ParameterText::choiceValue (text, choices); })
                                .withDiscrete (true);
    // The range covers the list's indices in steps of 1. For example, a list of three entries
    // gives 0 to 2, and the default is an index.
    return parameter (id, name, range (0.0f, static_cast<float> (choices.size() - 1), 1.0f), defaultValue, attributes);
}
}

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (const ChoiceLists& choices)
{
    using namespace ParameterText;
    const auto d2 = shownWith (twoDecimals);
    // View buttons use the same two-decimal text but are marked as meta parameters.
    const auto viewButton = d2.withMeta (true);
    const auto onOff = convertedWith (onOffText, onOffValue);
    const auto smoother = convertedWith (smootherText, decimalValue);

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // Parameters are added in this order. The engine table in EngineParameterMapping.cpp covers
    // only input through wetdry, block_size, overlap and the three smoother and release entries.
    // The FFT settings, window size, party mode, buttons and yAxisRange are not in that table, so
    // applyEngineParameter returns false for them.
    layout.add (parameter ("input", "Input", range (-20.0f, 20.0f, 0.0f), 0.0f, d2),
                parameter ("cutoff", "LowpassFc", range (20.0f, 8000.0f, 0.0f), 700.0f, d2),
                parameter ("feedback_param_db", "Feedback", range (6.0f, 20.0f, 0.0f), 6.0f, d2),
                parameter ("highshelf", "HighShelf", range (20.0f, 8000.0f, 0.0f), 950.0f, d2),
                parameter ("boost_db", "HighBoost", range (1.0f, 10.0f, 0.0f), 2.0f, d2),
                choice ("bypass", "Bypass", choices.bypass, 0.0f),
                choice ("approach", "Approach", choices.approach, 0.0f),
                choice ("enable_fc", "HighFc", choices.highFc, 0.0f),
                choice ("Regulate", "Regulate", choices.regulate, 1.0f),
                parameter ("focus", "Focus", range (0.0f, 6.0f, 0.0f), 0.0f, d2),
                parameter ("width", "Width", range (0.0f, 6.0f, 0.0f), 0.0f, d2),
                parameter ("output", "Output", range (-20.0f, 20.0f, 0.0f), 0.0f, d2),
                parameter ("wetdry", "WetMix", range (0.0f, 100.0f, 0.0f), 100.0f, d2),
                parameter ("fft_attack", "FFT Attack", range (1.0f, 8.0f, 1.0f), 2.0f, convertedWith (attackText, attackValue)),
                parameter ("fft_release", "FFT Release", range (1.0f, 11.0f, 1.0f), 2.0f, convertedWith (releaseText, releaseValue)),
                parameter ("block_size", "BlockSize", range (64.0f, 4096.0f, 1.0f, 0.3f), 512.0f, convertedWith (blockSizeText, integerValue)),
                parameter ("overlap", "Overlap", range (16.0f, 2048.0f, 1.0f, 0.3f), 256.0f, convertedWith (overlapText, integerValue)),
                parameter ("peak_smoother", "Peak Smoother", range (0.2f, 1.0f, 0.01f, 1.4f), 0.9f, smoother),
                parameter ("rms_smoother", "RMS Smoother", range (0.2f, 1.0f, 0.01f, 1.4f), 0.9f, smoother),
                parameter ("limiter_release", "Release", range (0.05f, 0.5f, 0.001f, 0.7f), 0.175f, convertedWith (threeDecimals, decimalValue)),
                parameter ("fft_size", "FFT Size", range (1.0f, 5.0f, 1.0f), 1.0f, convertedWith (fftSizeText, fftSizeValue)),
                parameter ("window_type", "Window Type", range (1.0f, 8.0f, 1.0f), 3.0f, convertedWith (windowText, windowValue)),
                parameter ("fft_averaging", "FFT Averaging", range (1.0f, 8.0f, 1.0f), 2.0f, convertedWith (averagingText, averagingValue)),
                parameter ("windowWidth", "Window Width", range (760.0f, 1400.0f, 1.0f), 760.0f),
                parameter ("windowHeight", "Window Height", range (650.0f, 900.0f, 1.0f), 650.0f),
                parameter ("party_mode", "Party Mode", range (0.0f, 1.0f, 0.0f), 0.0f, d2),
                parameter ("stereoButton", "Stereo Button", range (0.0f, 1.0f, 0.0f), 0.0f, onOff),
                parameter ("leftButton", "Left Button", range (0.0f, 1.0f, 0.0f), 0.0f, onOff),
                parameter ("rightButton", "Right Button", range (0.0f, 1.0f, 0.0f), 0.0f, onOff),
                parameter ("midButton", "Mid Button", range (0.0f, 1.0f, 0.0f), 1.0f, onOff),
                parameter ("sidesButton", "Sides Button", range (0.0f, 1.0f, 0.0f), 1.0f, onOff),
                parameter ("lissajousButton", "Lissajous Button", range (0.0f, 1.0f, 0.0f), 0.0f, viewButton),
                parameter ("polarSampleButton", "Polar Sample Button", range (0.0f, 1.0f, 0.0f), 0.0f, viewButton),
                parameter ("polarLevelButton", "Polar Level Button", range (0.0f, 1.0f, 0.0f), 1.0f, viewButton),
                parameter ("spectrumButton", "Spectrum Button", range (0.0f, 1.0f, 0.0f), 0.0f, viewButton),
                parameter ("settingsButton", "Settings Button", range (0.0f, 1.0f, 0.0f), 0.0f, viewButton),
                parameter ("infoButton", "Info Button", range (0.0f, 1.0f, 0.0f), 0.0f, viewButton),
                parameter ("yAxisRange", "Y-Axis Range", range (1.0f, 5.0f, 1.0f), 5.0f, convertedWith (yAxisText, yAxisValue)));
    // The layout is returned by value and takes ownership of every parameter added above.
    return layout;
}
