#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** Draws the analyser's picture into a component of the given size: a dim
    backing, the frequency and level grids with their labels, and the curves,
    each a thin line over a translucent fill. The plot area leaves 50 pixels
    at the left and 10 at the right, 35 at the top and 30 at the bottom.
*/
class SpectrumPlot
{
public:
    void paintGrid (juce::Graphics&, int width, int height, float floorDb) const;

    /** One curve through levels in dB (display points spread evenly across
        the plot), clipped to the plot area. */
    void paintCurve (juce::Graphics&, int width, int height, float floorDb, const std::vector<float>& levels, juce::Colour);

    /** The plot is cut into bands of columns, each drawn the same whatever
        else is repainted with it, so that a new frame can repaint only the
        rows its curves move through in each band. */
    static int numBands (int width);
    static juce::Rectangle<int> band (int width, int height, int index);

    /** The rows of a band a curve through levels can touch. Below them
        every curve is a plain fill, above them there is only the grid. */
    static juce::Rectangle<int> rowsCovering (int width, int height, float floorDb, const std::vector<float>& levels, int band);

private:
    /** Fills traced with the curve through the display points, with the
        points of each pixel column reduced to the highest and the lowest: the
        fill looks the same, at a fraction of the cost for the large sizes. */
    void traceCurve (int width, int height, float floorDb, const std::vector<float>& levels);

    std::vector<juce::Point<float>> traced; // kept between frames so their storage is reused
    juce::Path piece;
};
