#pragma once

#include "PolarGeometry.h"

#include <cstdint>
#include <vector>

/** The grid of both polar views: four half-circle arcs, the radii to the
    baseline ends, the diagonals and the top, and the baseline. Built once
    per size, so a frame only fills it. */
class HalfCircleGrid
{
public:
    void paint (juce::Graphics&, PolarGeometry::Frame);

    /** The area widened sideways until neither of its side edges cuts an
        arc or a diagonal of the grid. The framework draws an antialiased
        shape that a clip's side cuts a shade differently from a whole one,
        so only such an area repaints to exactly the picture painted whole.
        Its top and bottom may cut anything. */
    juce::Rectangle<int> widenedPastSlantedLines (juce::Rectangle<int> area, PolarGeometry::Frame);

private:
    void rebuild (PolarGeometry::Frame);
    void findSlantedInk();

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

    // Per row of the grid's bounds, the columns where an arc or a diagonal
    // leaves ink, one bit each.
    juce::Rectangle<int> inkBounds;
    int wordsPerRow = 0;
    std::vector<std::uint64_t> slantedInk;
};
