#pragma once

#include "DotCanvas.h"

#include <array>
#include <cmath>
#include <vector>

/** Thousands of faint hairlines per frame in two colours, cheaply.

    Each line adds its coverage, antialiased across the two nearest cells
    of each column (or row, for steep lines), into one sum per colour and
    cell of 2 x 2 pixels; one pass then turns the sums into ink on a
    DotCanvas. Summing alpha a per line and inking 1 - exp(-sum) is what
    drawing the lines one over another gives for faint lines, without
    caring in which order they come; one colour is laid over the other.
    Hairlines this faint look the same at half resolution.

    When a frame brings more lines than its budget of cells allows, an even
    share of them is drawn, stronger by as much as the rest would have
    added, and the share moves on each frame: the same amount of ink, spread
    over fewer lines. Webs at most as long as the budget are drawn whole.

    A frame is begin(); count() of every line's cells; add() for each line
    of the share() (so that only the share drawn costs more than its
    length); then paintInto().
    The same lines in a frame of the same number give the same picture. */
class WebLines
{
public:
    /** Lines of the given thickness in pixels; at most cellsPerFrame
        cells are summed per frame. */
    WebLines (float lineThickness, int cellsPerFrame);

    /** A new frame; its number picks the share of lines drawn. */
    void begin (int width, int height, juce::uint32 frameNumber);

    /** Cells a line of this extent crosses along its major axis, for
        finite extents below a million pixels. */
    static int cellsAlong (float dx, float dy) { return (int) (juce::jmax (std::abs (dx), std::abs (dy)) / (float) cellSize) + 1; }

    /** Lines of the frame crossing this many cells in all, for the share. */
    void count (juce::int64 cells) { totalCells += cells; }

    /** One of the frame's lines, for its length. */
    void count (juce::Point<float> from, juce::Point<float> to) { count (cellsOf (from, to)); }

    /** Which of the lines counted, in the order counted, are drawn: every
        stride-th from the first. */
    struct Share
    {
        size_t first, stride;
    };
    Share share() const;

    /** A line of the share, in colour 0 or 1 at an alpha from 0 to 1. */
    void add (juce::Point<float> from, juce::Point<float> to, int colour, float alpha);

    /** Inks the frame's lines into the canvas, colour 0 first. */
    void paintInto (DotCanvas&, juce::PixelARGB colour0, juce::PixelARGB colour1);

    /** Levels of ink, in 1/256ths of a line's summed alpha. */
    static constexpr int inkLevels = 2048;

    /** How many of the last frame's lines were drawn. */
    size_t getNumDrawn() const { return lines.size(); }

private:
    static constexpr int cellSize = 2; // pixels per cell along each axis

    struct Line
    {
        juce::Point<float> from, to; // in cells
        float alpha;
        int colour;
    };

    /** cellsAlong() for a line; 0 for one that cannot be drawn. */
    static int cellsOf (juce::Point<float> from, juce::Point<float> to);
    void sum (const Line&, float strength);
    void prepareInks (juce::PixelARGB colour0, juce::PixelARGB colour1);

    const float thickness;
    const int budget;
    std::vector<Line> lines; // the share taken
    juce::int64 totalCells = 0, takenCells = 0;
    juce::uint32 frame = 0;

    std::vector<juce::uint16> sums; // per cell, row by row: both colours' sums in 1/4096ths of alpha
    int width = 0, height = 0;
    juce::Rectangle<int> touched;
    /** Per colour, the ink for a sum in 1/256ths of alpha. */
    std::array<std::array<juce::PixelARGB, inkLevels>, 2> inks {};
    std::array<juce::uint32, 2> inkColours { 0, 0 };
};
