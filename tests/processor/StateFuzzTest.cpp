/*
 * Feeds the processor damaged, random, oversized and deeply nested state blobs and checks that
 * none crashes. The fixture moves two parameters off their defaults and keeps that saved state and
 * those values as the reference. Most tests require a refused restore to leave both equal to it.
 * Where damage can still form a valid state, only the 0..1 range of each value is checked.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ProcessorFixture;

/** Restores blobs that a host, a disk or an attacker could hand over. None
    may crash; those that are not a valid state must change nothing. */
struct StateFuzz : ::testing::Test
{
    StateFuzz()
    {
        // Off their defaults, so a restore that silently resets to defaults shows as a change.
        ProcessorFixture::setPlain (processor, "cutoff", 1500.0f);
        ProcessorFixture::setPlain (processor, "windowWidth", 1000.0f);
        processor.getStateInformation (valid);
        values = allValues (processor);
    }

    void restore (const juce::MemoryBlock& blob)
    {
        processor.setStateInformation (blob.getData(), static_cast<int> (blob.getSize()));
    }

    void expectUnchanged()
    {
        juce::MemoryBlock now;
        processor.getStateInformation (now);
        EXPECT_EQ (now, valid);
        EXPECT_EQ (allValues (processor), values);
    }

    // Writes magic, a length taken as given rather than measured, the text and a zero byte; flush
    // puts every byte into the block before it is returned.
    static juce::MemoryBlock blobOf (const juce::String& xml, juce::uint32 length)
    {
        juce::MemoryBlock blob;
        juce::MemoryOutputStream out (blob, false);
        out.writeInt (0x21324356);
        out.writeInt (static_cast<int> (length));
        out << xml;
        out.writeByte (0);
        out.flush();
        return blob;
    }

    SorvanePluginAudioProcessor processor;
    juce::MemoryBlock valid;
    std::vector<float> values;
    juce::Random random { 20260512 };
};

TEST_F (StateFuzz, TruncationsChangeNothing)
{
    // Only the trailing zero byte may go without cutting the text.
    for (size_t size = 0; size + 1 < valid.getSize(); size += (size < 64 ? 1 : 7))
    {
        SCOPED_TRACE (size);
        restore (juce::MemoryBlock (valid.getData(), size));
        expectUnchanged();
    }
}

TEST_F (StateFuzz, BitFlipsNeverLeaveAParameterOutsideItsRange)
{
    for (int trial = 0; trial < 3000; ++trial)
    {
        auto blob = valid;
        // One to three flips: nextInt (3) gives 0..2, and the loop runs that many plus one times.
        for (int flips = 1 + random.nextInt (3); --flips >= 0;)
        {
            const auto bit = random.nextInt (static_cast<int> (blob.getSize() * 8));
            blob[static_cast<size_t> (bit / 8)] ^= static_cast<char> (1 << (bit % 8));
        }
        // Each blob starts from valid, but the processor keeps whatever earlier trials restored.
        restore (blob);

        for (auto* parameter : processor.getParameters())
        {
            const float value = parameter->getValue();
            ASSERT_TRUE (value >= 0.0f && value <= 1.0f) << "trial " << trial;
        }
    }
}

TEST_F (StateFuzz, RandomBytesChangeNothing)
{
    for (int trial = 0; trial < 2000; ++trial)
    {
        juce::MemoryBlock blob (static_cast<size_t> (random.nextInt (600)));
        random.fillBitsRandomly (blob.getData(), blob.getSize());

        // Half of them behind a valid header, so that the text reaches the parser.
        if (trial % 2 == 0 && blob.getSize() > 8)
        {
            // Magic and a length equal to the bytes after the header, stored little-endian on any
            // host.
            static_cast<juce::uint32*> (blob.getData())[0] = juce::ByteOrder::swapIfBigEndian (0x21324356u);
            static_cast<juce::uint32*> (blob.getData())[1] = juce::ByteOrder::swapIfBigEndian (static_cast<juce::uint32> (blob.getSize() - 8));
        }
        restore (blob);
    }
    // Checked once after all trials, so any one blob that changed the state fails the test.
    expectUnchanged();
}

TEST_F (StateFuzz, HugeLengthFieldsReadOnlyWhatIsThere)
{
    for (juce::uint32 length : { 0x7fffffffu, 0x80000000u, 0xffffffffu, 0x10000000u })
    {
        SCOPED_TRACE (length);
        // The text stops inside an attribute, so even all available bytes do not form a valid
        // state; 0x80000000 and 0xffffffff are negative as signed lengths.
        restore (blobOf ("<SorvanePlugin><PARAM id=\"cutoff\" val", length));
        expectUnchanged();
    }
}

TEST_F (StateFuzz, DeeplyNestedTextIsRefused)
{
    const int depth = 200000;
    const auto xml = "<SorvanePlugin>" + juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth) + "</SorvanePlugin>";
    restore (blobOf (xml, static_cast<juce::uint32> (xml.length())));
    expectUnchanged();

    // Never closed, with "/>" inside a quoted value so no element becomes self-closing.
    const auto unclosed = "<SorvanePlugin>" + juce::String::repeatedString ("<a x=\"/>\">", depth);
    restore (blobOf (unclosed, static_cast<juce::uint32> (unclosed.length())));
    expectUnchanged();
}

TEST_F (StateFuzz, WideTextDoesNotCrash)
{
    const auto xml = "<SorvanePlugin>" + juce::String::repeatedString ("<PARAM id=\"cutoff\" value=\"800\"/>", 200000) + "</SorvanePlugin>";
    restore (blobOf (xml, static_cast<juce::uint32> (xml.length())));
    for (auto* parameter : processor.getParameters())
        EXPECT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f);
}
}
