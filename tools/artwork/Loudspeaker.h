#pragma once

#include <juce_graphics/juce_graphics.h>

/** A floor-standing loudspeaker seen from the listening seat, dark, lit from
    the side that faces the middle of the picture. */
struct Loudspeaker
{
    juce::Rectangle<float> front; ///< the baffle
    float sideDepth; ///< width of the visible side panel
    bool litFromRight; ///< the side the light comes from
    juce::Colour rimLight;

    void draw (juce::Graphics& g) const;

private:
    void drawCabinet (juce::Graphics& g) const;
    void drawDriver (juce::Graphics& g, juce::Point<float> centre, float radius) const;
};
