#pragma once

#include <juce_graphics/juce_graphics.h>

/** The rounded outline shared by labels, text editors and selectors: inset
    by half a pixel so a one-pixel outline stays inside the component, with
    corners of half the full height.
*/
struct Pill
{
    juce::Rectangle<float> bounds;
    float cornerSize;

    static Pill forSize (int width, int height)
    {
        return { { 0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0) },
                 0.5f * (float) height };
    }
};
