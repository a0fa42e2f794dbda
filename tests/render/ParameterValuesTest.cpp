/*
 * Tests how ParameterValues::set reads a command-line text for a FixtureProcessor parameter:
 * either as one of the parameter's own value texts or as a plain number in its range. Where a text
 * and a number could both apply, the text is preferred. A refusal must throw a UsageError whose
 * message says what the parameter does accept, and it must leave the value as it was.
 * ParameterLookup is tested for suggesting the nearest IDs when an ID is misspelt or wrongly
 * cased.
 */
#include "ParameterValues.h"
#include "FixtureProcessor.h"
#include "ParameterLookup.h"
#include "UsageError.h"

#include <gtest/gtest.h>

namespace
{
struct AcceptedValue
{
    const char* id;
    const char* text;
    float plain;
};

struct RefusedValue
{
    const char* id;
    const char* text;
    const char* messagePart;
};

class ParameterValuesTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    FixtureProcessor processor;

    // Sets the value from text, then maps the normalised 0..1 value back into the plain range so
    // cases can compare plain numbers: cutoff "1200" reads back as 1200.
    float plainValueAfterSetting (const char* id, const char* text)
    {
        auto& parameter = ParameterLookup::require (processor, id);
        ParameterValues::set (parameter, text);
        return ParameterValues::rangeOf (parameter).convertFrom0to1 (parameter.getValue());
    }
};
} // namespace

TEST_F (ParameterValuesTest, AcceptsNumbersInRangeAndTheParametersOwnTexts)
{
    // For parameters with named steps the plain value is the step's index, so "assist" and "1"
    // both give 1.
    const AcceptedValue cases[] = {
        { "cutoff", "1200", 1200.0f },
        { "cutoff", "700.00", 700.0f },
        { "cutoff", "20", 20.0f },
        { "approach", "assist", 1.0f },
        { "approach", "1", 1.0f },
        { "fft_size", "4096", 3.0f }, // a text, though out of range as a number
        { "fft_size", "2", 2.0f },
        { "fft_averaging", "1.0", 8.0f }, // its own text wins over the number 1
        { "fft_averaging", "2", 2.0f },
        { "stereoButton", "On", 1.0f },
        { "stereoButton", "0", 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + "=" + c.text);
        // The tolerance absorbs rounding in the trip through the normalised value.
        EXPECT_NEAR (plainValueAfterSetting (c.id, c.text), c.plain, 1.0e-3f);
    }
}

TEST_F (ParameterValuesTest, RefusesWhatTheParameterDoesNotOfferAndSaysWhatItDoes)
{
    const RefusedValue cases[] = {
        { "cutoff", "9000", "20 to 8000" },
        { "cutoff", "-1", "out of range" },
        { "cutoff", "fast", "a number from 20 to 8000" },
        { "cutoff", "nan", "a number" },
        { "approach", "OUT", "direct, assist" },
        { "approach", "2", "0 to 1" },
        { "fft_size", "3000", "1 to 5" }, // the table would read it as 16384: refuse instead
        { "fft_size", "big", "1024, 2048, 4096, 8192, 16384" },
        { "stereoButton", "on", "a number from 0 to 1" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + "=" + c.text);
        auto& parameter = ParameterLookup::require (processor, c.id);
        // Recorded so the check after the attempt can show that a refused text changed nothing.
        const auto before = parameter.getValue();

        try
        {
            ParameterValues::set (parameter, c.text);
            ADD_FAILURE() << "accepted";
        }
        catch (const UsageError& error)
        {
            EXPECT_TRUE (juce::String (error.what()).contains (c.messagePart)) << error.what();
        }

        // Compared exactly: a refusal must not write even a nearby value.
        EXPECT_EQ (parameter.getValue(), before);
    }
}

TEST_F (ParameterValuesTest, UnknownIdNamesTheClosestOnes)
{
    // A single letter short still finds the ID; the last argument asks for one suggestion.
    EXPECT_EQ (ParameterLookup::closestIds (processor, "cutof", 1), juce::StringArray { "cutoff" });
    // Matching ignores case, so the all-capitals spelling still leads to the real ID.
    EXPECT_EQ (ParameterLookup::closestIds (processor, "STEREOBUTTON", 1), juce::StringArray { "stereoButton" });

    try
    {
        ParameterLookup::require (processor, "fft_avg");
        FAIL() << "an unknown ID was accepted";
    }
    catch (const UsageError& error)
    {
        const juce::String message (error.what());
        EXPECT_TRUE (message.contains ("\"fft_avg\"")) << message;
        // The message quotes the unknown ID as it was typed and then lists the nearest known ID.
        EXPECT_TRUE (message.contains ("closest: fft_averaging")) << message;
    }
}

TEST_F (ParameterValuesTest, ListsTextsOnlyForParametersWithAFewSteps)
{
    // A parameter with a few named steps lists them in step order; the continuous cutoff lists
    // none.
    EXPECT_EQ (ParameterValues::textsOf (ParameterLookup::require (processor, "approach")), (juce::StringArray { "direct", "assist" }));
    EXPECT_TRUE (ParameterValues::textsOf (ParameterLookup::require (processor, "cutoff")).isEmpty());
}
