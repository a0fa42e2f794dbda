#pragma once

#include <juce_core/juce_core.h>

/** Refuses an output path that would destroy something: the input itself,
    an existing file without --force, a folder, or a place that cannot exist.
    Throws UsageError naming the fault.
*/
void checkOutputPath (const juce::File& output, const juce::File& input, bool force);

/** Whether two paths name the same file, through links and aliases too. */
bool isSameFile (const juce::File& a, const juce::File& b);
