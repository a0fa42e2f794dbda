#pragma once

#include <juce_graphics/juce_graphics.h>

/** The product emblem, also the desktop icon: a pair of headphones whose ear
    cups overlap, as cross-feed lets each ear hear a little of the other side. */
juce::Image drawEmblem (int size);
