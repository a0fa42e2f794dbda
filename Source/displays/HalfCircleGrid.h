#pragma once

#include "PolarGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The grid of both polar views: four half-circle arcs, the radii to the
    baseline ends, the diagonals and the top, and the baseline. Built once
    per size, so a frame only fills it.

    A clip cuts the straight lines cleanly. Where a clip's side cuts an arc
    or a diagonal, the framework's antialiasing can give the pixels just
    inside it a shade (a level or two of 255) other than a whole paint. */
class HalfCircleGrid
{
public:
    void paint (juce::Graphics&, PolarGeometry::Frame);

private:
    void rebuild (PolarGeometry::Frame);

    PolarGeometry::Frame builtFor { {}, -1.0f };

    // Arcs and diagonals are filled as paths; the straight pieces along the
    // pixel grid as rectangles, which any clip cuts cleanly.
    struct Piece
    {
        juce::Path outline;
        juce::Rectangle<float> rectangle;
        juce::Colour colour;
    };
    std::vector<Piece> pieces;
};
