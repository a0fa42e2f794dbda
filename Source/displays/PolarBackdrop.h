#pragma once

#include "DotCanvas.h"
#include "HalfCircleGrid.h"

/** What lies behind a polar view, as the editor hands it over. With it the
    view is opaque: its canvas starts each frame from a floor of that
    picture with the grid drawn over it, made once per size, and the frame
    is copied to the window rather than blended over what the editor would
    have drawn there. */
class PolarBackdrop
{
public:
    /** The picture behind the view, of its size; a picture of another size,
        or none, leaves the view transparent. */
    void set (juce::Component& view, const juce::Image& behind);

    /** After the view's size changed: opaque only with a picture of the new
        size, until one comes. */
    void fit (juce::Component& view) const;

    /** Gives the canvas the floor for this frame of an opaque view, or takes
        it away from a transparent one. */
    void lay (DotCanvas&, const juce::Component& view, HalfCircleGrid&, PolarGeometry::Frame);

private:
    juce::Image picture;
    PolarGeometry::Frame floorFor { {}, -1.0f }; // -1: no floor laid
};
