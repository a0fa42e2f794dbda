#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The saved plug-in state: a parameter tree as single-line XML behind the
    framework's 8-byte header, with a trailing zero byte. */
namespace StateBlob
{
void write (const juce::ValueTree& tree, juce::MemoryBlock& destData);

/** The tree in a blob whose root tag is treeType (in any letter case), or an
    invalid tree when the blob is not one; any input is safe to pass. Values
    that are not numbers are dropped, so their parameters take their defaults. */
juce::ValueTree read (const void* data, int sizeInBytes, const juce::Identifier& treeType);
}
