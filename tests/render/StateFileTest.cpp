/*
 * Tests StateFile against FixtureProcessor: capture makes a state blob, load applies a state file
 * to a processor, and reproducesParameters checks a blob against a processor's settings. The tests
 * cover a round trip through a file, refusing files that are not this processor's state (leaving
 * the current values as they were), and noticing a blob that no longer matches.
 */
#include "StateFile.h"
#include "FixtureProcessor.h"
#include "UsageError.h"

#include <gtest/gtest.h>

namespace
{
class StateFileTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    // The temporary file name ends in ".state".
    juce::TemporaryFile file { ".state" };
    FixtureProcessor processor;

    void setGain (float plain)
    {
        auto* gain = processor.apvts.getParameter ("gain");
        // The plain value is turned into the normalised 0..1 value that the parameter expects.
        gain->setValueNotifyingHost (gain->convertTo0to1 (plain));
    }

    // Reads the plain value the processor currently holds.
    float gain() { return processor.apvts.getRawParameterValue ("gain")->load(); }
};
} // namespace

TEST_F (StateFileTest, RoundTripRestoresTheSavedValues)
{
    setGain (2.5f);
    const auto blob = StateFile::capture (processor);
    ASSERT_TRUE (file.getFile().replaceWithData (blob.getData(), blob.getSize()));

    // Moving the gain away first shows that the 2.5 seen after loading came from the file.
    setGain (0.5f);
    StateFile::load (processor, file.getFile());
    EXPECT_FLOAT_EQ (gain(), 2.5f);

    FixtureProcessor fresh;
    // True here: after loading, the processor holds 2.5 again, the value the blob was captured
    // with.
    EXPECT_TRUE (StateFile::reproducesParameters (processor, fresh, blob));
}

TEST_F (StateFileTest, RefusesFilesThatAreNotAStateOfThisProcessor)
{
    juce::MemoryBlock otherProcessorsState;
    // A valid binary XML blob whose root element has a name other than this processor's.
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SomethingElse"), otherProcessorsState);

    const std::pair<juce::MemoryBlock, const char*> cases[] = {
        { juce::MemoryBlock ("plain text, not a state", 23), "is not a saved state" },
        { juce::MemoryBlock ("VC2!\0\0\0\0", 8), "is not a saved state" }, // a header and nothing else
        { otherProcessorsState, "is a state of something else" },
    };

    // A value away from the default, so each refused load can be seen leaving it alone.
    setGain (3.0f);

    for (const auto& [content, messagePart] : cases)
    {
        SCOPED_TRACE (messagePart);
        ASSERT_TRUE (file.getFile().replaceWithData (content.getData(), content.getSize()));

        try
        {
            StateFile::load (processor, file.getFile());
            ADD_FAILURE() << "accepted";
        }
        catch (const UsageError& error)
        {
            EXPECT_TRUE (juce::String (error.what()).contains (messagePart)) << error.what();
        }

        EXPECT_FLOAT_EQ (gain(), 3.0f);
    }

    // A file that does not exist is also refused as a usage error.
    EXPECT_THROW (StateFile::load (processor, file.getFile().getSiblingFile ("missing.state")), UsageError);
}

TEST_F (StateFileTest, NoticesAStateThatLostASetting)
{
    const auto atDefaults = StateFile::capture (processor);
    setGain (2.0f);

    FixtureProcessor fresh;
    // The blob holds the default gain but the processor now has 2.0, so they must be judged
    // different.
    EXPECT_FALSE (StateFile::reproducesParameters (processor, fresh, atDefaults));
}
