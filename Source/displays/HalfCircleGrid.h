#pragma once

#include "PolarGeometry.h"

#include <vector>

/** The grid of both polar views: four half-circle arcs, the radii to the
    baseline ends, the diagonals and the top, and the baseline. Its
    outlines are built once per size, so a frame only fills them. */
class HalfCircleGrid
{
public:
    void paint (juce::Graphics&, PolarGeometry::Frame);

private:
    void rebuild (PolarGeometry::Frame);

    PolarGeometry::Frame builtFor { {}, -1.0f };
    struct Piece
    {
        juce::Path outline;
        juce::Colour colour;
    };
    std::vector<Piece> pieces;
};
