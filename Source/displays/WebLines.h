#pragma once

#include "DotCanvas.h"

#include <array>
#include <vector>

/** Thousands of faint hairlines per frame in two colours, cheaply: each
    line adds its coverage, antialiased across the two nearest pixels of
    each column (or row, for steep lines), into one sum per colour and
    pixel; one pass then turns the sums into ink on a DotCanvas. Summing
    alpha a per line and inking 1 - exp(-sum) is what drawing the lines
    one over another gives for faint lines, without caring in which order
    they come; one colour is laid over the other.

    Steep lines sum into a transposed copy, so that every line walks
    through memory in order.

    A frame is begin(), any number of add() calls, then paintInto(). */
class WebLines
{
public:
    explicit WebLines (float lineThickness);

    void begin (int width, int height);

    /** A line in colour 0 or 1 at an alpha from 0 to 1. */
    void add (juce::Point<float> from, juce::Point<float> to, int colour, float alpha);

    /** Inks the lines into the canvas, colour 0 first, and clears the sums. */
    void paintInto (DotCanvas&, juce::PixelARGB colour0, juce::PixelARGB colour1);

private:
    /** Both colours' sums of one pixel, in 1/4096ths of alpha. */
    using Sums = std::array<juce::uint16, 2>;

    /** Sums laid out along one axis: rows of the image, or its columns. */
    struct Layer
    {
        std::vector<Sums> sums;
        int majorSize = 0, minorSize = 0;
        juce::Rectangle<int> touched; // in (major, minor)
    };

    void addSpan (Layer&, float major0, float minor0, float major1, float minor1, float weight, size_t colour);
    void ink (Sums&, juce::PixelARGB& pixel, juce::PixelARGB colour0, juce::PixelARGB colour1) const;

    const float thickness;
    Layer flat, steep;
    std::array<juce::uint8, 4096> inkOfSum {};
};
