#pragma once

#include <juce_core/juce_core.h>

/** Writes a file under a hidden temporary name beside its target and renames
    it over the target only when complete, so a failed or interrupted write
    never leaves a truncated file nor harms an existing one.
*/
class AtomicOutputFile
{
public:
    explicit AtomicOutputFile (const juce::File& target);

    /** Where to write; it is deleted unless commit() succeeds. */
    const juce::File& getFile() const { return temporary.getFile(); }

    /** Renames the written file over the target; false when that fails. */
    bool commit();

private:
    juce::TemporaryFile temporary;
};

/** Writes `data` to `target` through an AtomicOutputFile; false on failure. */
bool writeFileAtomically (const juce::File& target, const juce::MemoryBlock& data);
