#pragma once

#include <juce_core/juce_core.h>

/** The closing line: frames, duration, realtime factor and output peak, e.g.
    "96000 frames, 2.000 s of audio in 0.120 s (16.7x realtime), output peak -3.01 dBFS".
*/
juce::String summaryLine (juce::int64 frames, double sampleRate, double elapsedSeconds, double peak);
