/*
 * Refuses unusable output paths before anything is written. checkOutputPath runs its rules in
 * order and throws a UsageError naming the path and the first rule it breaks. isSameFile compares
 * device and inode numbers, so two spellings of one file match.
 */
#include "OutputPathCheck.h"

#include "UsageError.h"

#include <sys/stat.h>

namespace
{
[[noreturn]] void fail (const juce::File& output, const juce::String& why)
{
    throw UsageError (("output \"" + output.getFullPathName() + "\" " + why).toStdString());
}
} // namespace

bool isSameFile (const juce::File& a, const juce::File& b)
{
    struct stat first
    {
    }, second {};

    // If either path cannot be stat'ed, for instance an output that does not exist yet, the two
    // count as different files.
    if (::stat (a.getFullPathName().toRawUTF8(), &first) != 0 || ::stat (b.getFullPathName().toRawUTF8(), &second) != 0)
        return false;

    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void checkOutputPath (const juce::File& output, const juce::File& input, bool force)
{
    if (output == input || isSameFile (output, input))
        fail (output, "is the input file");

    if (output.isDirectory())
        fail (output, "is a folder");

    if (! output.getParentDirectory().isDirectory())
        fail (output, "is in a folder that does not exist");

    if (! output.getParentDirectory().hasWriteAccess())
        fail (output, "cannot be written: its folder is not writable");

    if (output.exists() && ! force)
        fail (output, "exists; add --force to replace it");
}
