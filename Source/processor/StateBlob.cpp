#include "StateBlob.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

namespace StateBlob
{
namespace
{
    constexpr juce::uint32 magic = 0x21324356;
    constexpr int headerSize = 8;

    // The parser recurses once per nesting level. Every element it can
    // descend into begins with a '<' that no '/' follows, so counting those
    // bounds its depth, whatever the text around them means; our own trees
    // have 40 of them.
    constexpr int maxTagOpenings = 1024;

    int tagOpenings (const char* text)
    {
        int count = 0;
        for (const char* p = text; *p != 0; ++p)
            if (*p == '<' && p[1] != '/')
                ++count;
        return count;
    }

    /** The parser returns what it has read when a text stops short, even
        inside a tag, and often reports nothing: a text cut short would then
        reset every parameter it no longer reaches. A whole document ends by
        closing its root. */
    bool closesItsRoot (const juce::String& text, const juce::XmlElement& root)
    {
        const auto ending = text.trimEnd();
        if (ending.endsWith ("</" + root.getTagName() + ">"))
            return true;
        return root.getFirstChildElement() == nullptr && ending.endsWith ("/>");
    }

    /** The framework reads any text as a number, "abc" as 0: a value is kept
        only when all of it is one finite number. */
    bool isFiniteNumber (const juce::String& text)
    {
        const auto trimmed = text.trim();
        auto p = trimmed.getCharPointer();
        if (p.isEmpty())
            return false;

        const auto number = juce::CharacterFunctions::readDoubleValue (p);
        return p.isEmpty() && std::isfinite (number);
    }

    void dropValuesThatAreNotNumbers (juce::ValueTree& tree)
    {
        static const juce::Identifier value { "value" };
        for (auto child : tree)
            if (child.hasProperty (value) && ! isFiniteNumber (child.getProperty (value).toString()))
                child.removeProperty (value, nullptr);
    }
}

void write (const juce::ValueTree& tree, juce::MemoryBlock& destData)
{
    if (const auto xml = tree.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, destData);
}

std::unique_ptr<juce::XmlElement> readXml (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != magic)
        return {};

    const auto length = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)));
    if (length <= 0)
        return {};

    // A zero-terminated copy: the text decoder may read past the last byte
    // of a sequence that the blob cuts short.
    const auto textBytes = static_cast<size_t> (std::min (length, sizeInBytes - headerSize));
    juce::MemoryBlock text (juce::addBytesToPointer (data, headerSize), textBytes);
    text.append ("", 1);
    const auto* chars = static_cast<const char*> (text.getData());

    if (! juce::CharPointer_UTF8::isValidString (chars, static_cast<int> (textBytes)) || tagOpenings (chars) > maxTagOpenings)
        return {};

    const auto xmlText = juce::String::fromUTF8 (chars);
    juce::XmlDocument document (xmlText);
    auto xml = document.getDocumentElement();
    if (xml == nullptr || document.getLastParseError().isNotEmpty() || ! closesItsRoot (xmlText, *xml))
        return {};

    return xml;
}

juce::ValueTree read (const void* data, int sizeInBytes, const juce::Identifier& treeType)
{
    const auto xml = readXml (data, sizeInBytes);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (treeType.toString()))
        return {};

    auto tree = juce::ValueTree::fromXml (*xml);
    dropValuesThatAreNotNumbers (tree);
    return tree;
}
}
