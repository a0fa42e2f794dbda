#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>

/** A one-line progress bar, redrawn in place at most ten times a second.
    Draws only on a terminal, so logs and pipes stay clean.
*/
class ProgressBar
{
public:
    explicit ProgressBar (std::FILE* stream);
    ~ProgressBar();

    void update (juce::int64 done, juce::int64 total);

    /** The bar for a fraction from 0 to 1, e.g. "[#####-----]  50%". */
    static juce::String render (double fraction, int width);

private:
    std::FILE* stream;
    bool enabled;
    bool drawn = false;
    juce::uint32 lastDrawMs = 0;
};
