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

    /** The rows of the plot a curve through levels between lowest and
        highest can touch, across the plot's width. Below them every curve
        is a plain fill, above them there is only the grid. */
    static juce::Rectangle<int> rowsCovering (int width, int height, float floorDb, float lowest, float highest);

private:
    /** The curve through the display points, with the points of each pixel
        column reduced to the highest and the lowest: the line looks the same,
        at a fraction of the cost for the large sizes. Returns the y of the
        curve's lowest point. */
    float traceCurve (int width, int height, float floorDb, const std::vector<float>& levels);

    juce::Path curve; // kept between frames so its storage is reused
};
