#include "AtomicOutputFile.h"

AtomicOutputFile::AtomicOutputFile (const juce::File& target)
    : temporary (target, juce::TemporaryFile::useHiddenFile)
{
}

bool AtomicOutputFile::commit()
{
    // Within one folder this is a rename(), which replaces the target in one step.
    return temporary.overwriteTargetFileWithTemporary();
}

bool writeFileAtomically (const juce::File& target, const juce::MemoryBlock& data)
{
    AtomicOutputFile output (target);
    return output.getFile().replaceWithData (data.getData(), data.getSize()) && output.commit();
}
