/*
 * Pins down the saved state's byte format and how restore treats it. saved and restore wrap
 * getStateInformation and setStateInformation, and blobOfBytes builds blobs by hand in the checked
 * layout: magic, length, text, zero byte. Each test uses fresh processors. Cases cover exact save
 * bytes, round trips, mending of values that are out of range or unreadable, partial and foreign
 * trees, and blobs that must be refused without change.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ProcessorFixture;

juce::MemoryBlock saved (SorvanePluginAudioProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    return blob;
}

void restore (SorvanePluginAudioProcessor& processor, const juce::MemoryBlock& blob)
{
    processor.setStateInformation (blob.getData(), static_cast<int> (blob.getSize()));
}

/** A blob around the given text bytes, with the length field it should have. */
juce::MemoryBlock blobOfBytes (const char* text, size_t size)
{
    juce::MemoryBlock blob;
    juce::MemoryOutputStream out (blob, false);
    out.writeInt (0x21324356);
    // The length counts only the text, so a well-formed blob is 8 + size + 1 bytes.
    out.writeInt (static_cast<int> (size));
    out.write (text, size);
    out.writeByte (0);
    out.flush();
    return blob;
}

juce::MemoryBlock blobOf (const juce::String& xml)
{
    // The UTF-8 byte count, not the character count, so non-ASCII text gets the right length.
    return blobOfBytes (xml.toRawUTF8(), xml.getNumBytesAsUTF8());
}

// The declaration a save starts with; the space separates it from the root on the same line.
const char* const header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> ";

TEST (State, BlobIsTheTreeAsOneLineBehindTheHeader)
{
    SorvanePluginAudioProcessor processor;
    const auto blob = saved (processor);
    const auto* bytes = static_cast<const juce::uint8*> (blob.getData());

    // The 8 header bytes, the zero and at least one text byte must be present before offsets are
    // read.
    ASSERT_GT (blob.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    // The first byte being the magic's low byte pins the header to little-endian order.
    EXPECT_EQ (bytes[0], 0x56);
    // The length excludes the 8 header bytes and the final zero: a 500-byte blob carries 491.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), blob.getSize() - 9);
    EXPECT_EQ (bytes[blob.getSize() - 1], 0);

    const juce::String text (juce::CharPointer_UTF8 (reinterpret_cast<const char*> (bytes + 8)));
    EXPECT_TRUE (text.startsWith (juce::String (header) + "<SorvanePlugin><PARAM id=\"Regulate\" value=\"1.0\"/>"));
    EXPECT_FALSE (text.containsChar ('\n'));
    EXPECT_TRUE (text.endsWith ("</SorvanePlugin>"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumAttributes(), 0);
    EXPECT_EQ (xml->getNumChildElements(), 38);
}

TEST (State, RestoredStateSavesByteForByte)
{
    SorvanePluginAudioProcessor original;
    // Several parameters off their defaults, a switch among them, so the round trip covers more
    // than the default state.
    setPlain (original, "cutoff", 1234.5f);
    setPlain (original, "bypass", 1.0f);
    setPlain (original, "windowWidth", 900.0f);
    setPlain (original, "peak_smoother", 0.33f);
    const auto blob = saved (original);

    SorvanePluginAudioProcessor restored;
    restore (restored, blob);
    EXPECT_EQ (allValues (restored), allValues (original));
    EXPECT_EQ (saved (restored), blob);

    // Restoring into the processor that made the blob must also give the same bytes.
    restore (original, blob);
    EXPECT_EQ (saved (original), blob);
}

/** With no message loop, the framework never copies values into the tree;
    the save must not lose them. */
TEST (State, AValueSetJustBeforeSavingIsSaved)
{
    SorvanePluginAudioProcessor processor;
    setPlain (processor, "wetdry", 42.0f);

    SorvanePluginAudioProcessor restored;
    restore (restored, saved (processor));
    EXPECT_FLOAT_EQ (getPlain (restored, "wetdry"), 42.0f);
}

TEST (State, ForeignTreesAreMendedByTheRanges)
{
    // Example from the table: "-1e30" is finite and clamps to the lower end -20, while "-1e999"
    // overflows to infinity and takes the default 0.
    const struct
    {
        const char* description;
        const char* params;
        const char* id;
        float expected;
    } cases[] = {
        { "missing parameter takes its default", "<PARAM id=\"cutoff\" value=\"800\"/>", "windowWidth", 760.0f },
        { "value above the range is clamped", "<PARAM id=\"cutoff\" value=\"9000\"/>", "cutoff", 8000.0f },
        { "value below the range is clamped", "<PARAM id=\"input\" value=\"-1e30\"/>", "input", -20.0f },
        { "value between steps is snapped", "<PARAM id=\"fft_size\" value=\"2.4\"/>", "fft_size", 2.0f },
        { "child without a value takes the default", "<PARAM id=\"cutoff\"/>", "cutoff", 700.0f },
        { "value that is not a number takes the default", "<PARAM id=\"cutoff\" value=\"nan\"/>", "cutoff", 700.0f },
        { "text takes the default", "<PARAM id=\"cutoff\" value=\"abc\"/>", "cutoff", 700.0f },
        { "empty text takes the default", "<PARAM id=\"cutoff\" value=\"\"/>", "cutoff", 700.0f },
        { "a number followed by text takes the default", "<PARAM id=\"cutoff\" value=\"800Hz\"/>", "cutoff", 700.0f },
        { "an infinite value takes the default", "<PARAM id=\"input\" value=\"-1e999\"/>", "input", 0.0f },
        { "spaces around a number are read", "<PARAM id=\"cutoff\" value=\" 800 \"/>", "cutoff", 800.0f },
        { "unknown children change nothing", "<PARAM id=\"nonsense\" value=\"5\"/><PARAM id=\"cutoff\" value=\"800\"/>", "cutoff", 800.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        SorvanePluginAudioProcessor processor;
        // Presets that differ from every expected result for these three parameters, so a
        // parameter the restore left alone would fail.
        setPlain (processor, "windowWidth", 900.0f);
        setPlain (processor, "cutoff", 5000.0f);
        setPlain (processor, "input", 5.0f);
        // The windowWidth case shows a parameter absent from the tree returns to its default 760
        // instead of keeping 900.
        restore (processor, blobOf (juce::String (header) + "<SorvanePlugin>" + c.params + "</SorvanePlugin>"));
        EXPECT_FLOAT_EQ (getPlain (processor, c.id), c.expected);
    }
}

/** A state that lists only some parameters, as the app's settings file may,
    is saved again whole: every parameter with the value it has. */
TEST (State, EveryParameterIsSavedWithItsValueAfterAPartialRestore)
{
    SorvanePluginAudioProcessor processor;
    // No declaration, an unknown child without a value, and cutoff as the only known id.
    restore (processor, blobOf ("<SorvanePlugin><PARAM id=\"cutoff\" value=\"800\"/><PARAM id=\"unknown\"/></SorvanePlugin>"));
    const auto blob = saved (processor);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (blob.getData(), static_cast<int> (blob.getSize()));
    ASSERT_NE (xml, nullptr);

    for (auto* parameter : processor.getParameters())
    {
        // The reference form of dynamic_cast throws for a parameter without an ID, which fails the
        // test.
        const auto& id = dynamic_cast<juce::AudioProcessorParameterWithID&> (*parameter).paramID;
        SCOPED_TRACE (id);
        const auto* child = xml->getChildByAttribute ("id", id);
        ASSERT_NE (child, nullptr);
        ASSERT_TRUE (child->hasAttribute ("value"));
        EXPECT_FLOAT_EQ (static_cast<float> (child->getDoubleAttribute ("value")), getPlain (processor, id));
    }
    EXPECT_FLOAT_EQ (static_cast<float> (xml->getChildByAttribute ("id", "cutoff")->getDoubleAttribute ("value")), 800.0f);
}

TEST (State, TheRootTagMatchesInAnyCase)
{
    SorvanePluginAudioProcessor processor;
    // The root is in lower case, unlike the mixed case saves write.
    restore (processor, blobOf ("<sorvaneplugin><PARAM id=\"cutoff\" value=\"800\"/></sorvaneplugin>"));
    EXPECT_FLOAT_EQ (getPlain (processor, "cutoff"), 800.0f);
}

TEST (State, InvalidBlobsChangeNothing)
{
    const auto valid = blobOf ("<SorvanePlugin><PARAM id=\"cutoff\" value=\"800\"/></SorvanePlugin>");
    // Overwrites only the second 32-bit word, the length, in little-endian order.
    auto withLength = [&valid] (juce::uint32 length)
    {
        auto blob = valid;
        static_cast<juce::uint32*> (blob.getData())[1] = juce::ByteOrder::swapIfBigEndian (length);
        return blob;
    };
    auto truncated = [&valid] (size_t size)
    { return juce::MemoryBlock (valid.getData(), size); };
    // The valid first byte is 0x56, so 0x57 breaks the magic by one bit.
    auto withMagicByte = [&valid] (char byte)
    {
        auto blob = valid;
        blob[0] = byte;
        return blob;
    };

    // In the table, "cut inside the text" drops the zero and nine text bytes; the 32 encoding
    // bytes keep \xf0, a four-byte UTF-8 lead, before "<"; the last case keeps 25 of 26 bytes, so
    // the text ends on that lone byte with no zero.
    const struct
    {
        const char* description;
        juce::MemoryBlock blob;
    } cases[] = {
        { "empty", {} },
        { "header only", truncated (8) },
        { "cut inside the text", truncated (valid.getSize() - 10) },
        { "wrong magic", withMagicByte (0x57) },
        { "zero length", withLength (0) },
        { "negative length", withLength (0x80000000u) },
        { "other root tag", blobOf ("<PARAM id=\"cutoff\" value=\"800\"/>") },
        { "not xml", blobOf ("SorvanePlugin cutoff=800") },
        { "unclosed root", blobOf ("<SorvanePlugin><PARAM id=\"cutoff\" value=\"800\"/>") },
        { "invalid text encoding", blobOfBytes ("<SorvanePlugin>\xf0</SorvanePlugin>", 32) },
        { "cut inside a character at the very end", juce::MemoryBlock (blobOfBytes ("<SorvanePlugin/>\xf0", 17).getData(), 8 + 17) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        SorvanePluginAudioProcessor processor;
        setPlain (processor, "cutoff", 5000.0f);
        const auto before = saved (processor);
        processor.setStateInformation (c.blob.getData(), static_cast<int> (c.blob.getSize()));
        EXPECT_EQ (saved (processor), before);
    }
}

TEST (State, ALengthBeyondTheDataReadsTheBytesThatAreThere)
{
    auto blob = blobOf ("<SorvanePlugin><PARAM id=\"cutoff\" value=\"800\"/></SorvanePlugin>");
    // The text is complete, and this length is still positive as a signed 32-bit value, unlike the
    // refused 0x80000000.
    static_cast<juce::uint32*> (blob.getData())[1] = juce::ByteOrder::swapIfBigEndian (0x7fffffffu);

    SorvanePluginAudioProcessor processor;
    restore (processor, blob);
    EXPECT_FLOAT_EQ (getPlain (processor, "cutoff"), 800.0f);
}
}
