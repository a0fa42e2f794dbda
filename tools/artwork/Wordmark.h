#pragma once

#include <juce_graphics/juce_graphics.h>

/** The light "SORVANE" wordmark on a transparent picture. */
juce::Image drawWordmark (int width, int height);
