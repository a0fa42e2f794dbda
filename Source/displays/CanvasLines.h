#pragma once

#include "DotCanvas.h"

/** Straight lines of any thickness drawn straight into a DotCanvas, each
    over what is there: per pixel along the line's longer axis, every
    pixel across it is covered by as much of the line's cross-section as
    falls inside it. Close to the framework's antialiased lines with flat
    ends, without building an edge table for every line. */
namespace CanvasLines
{
void draw (DotCanvas&, juce::Point<float> from, juce::Point<float> to, float thickness, juce::PixelARGB colour);
}
