#pragma once

#include <juce_core/juce_core.h>

/** Where the user manual's HTML pages are: installed in share/doc/sorvane
    beside the program or plug-in, or in the source tree when run from a
    build tree. Returns an invalid file when neither holds the manual. */
namespace ManualLocation
{
juce::File find();

/** A page of the found manual, optionally at an anchor; an empty URL when
    there is no manual. */
juce::URL page (const char* fileName, const char* anchor = nullptr);

/** The same search from a given program or plug-in file and source folder. */
juce::File findFrom (const juce::File& programFile, const juce::File& sourceManual);
}
