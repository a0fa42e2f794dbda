#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The saved plug-in state: a parameter tree as single-line XML behind the
    framework's 8-byte header, with a trailing zero byte. */
namespace StateBlob
{
void write (const juce::ValueTree& tree, juce::MemoryBlock& destData);

/** The XML document in a blob, or nullptr when the blob is not one: a wrong
    header, text that is not UTF-8, XML that is not whole, or more elements
    than a saved state could hold. Any input is safe to pass. */
std::unique_ptr<juce::XmlElement> readXml (const void* data, int sizeInBytes);

/** The tree in a blob whose root tag is treeType (in any letter case), or an
    invalid tree when readXml refuses the blob or its root has another tag.
    Values that are not finite numbers are dropped, so their parameters take
    their defaults. */
juce::ValueTree read (const void* data, int sizeInBytes, const juce::Identifier& treeType);
}
