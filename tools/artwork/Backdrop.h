#pragma once

#include <juce_graphics/juce_graphics.h>

/** The window's backdrop: a dark violet room with a pair of loudspeakers whose
    sound crosses in the middle. Kept dark: the window shows it brightened. */
juce::Image drawBackdrop (int width, int height);
