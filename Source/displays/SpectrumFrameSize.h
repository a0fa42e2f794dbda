#pragma once

#include <juce_core/juce_core.h>

/** How the analyser works at one transform size: how many new samples make a
    frame, how its magnitudes are scaled, and how often the picture refreshes.
    The larger sizes use shorter hops relative to their length and stronger
    scaling so that their curves sit near those of the default size.
*/
struct SpectrumFrameSize
{
    static constexpr int smallestOrder = 10;
    static constexpr int largestOrder = 14;
    static constexpr int defaultOrder = 11;

    int order;
    double overlap;
    float gainDivisor;
    float binFactor;
    int refreshRateHz;

    int size() const { return 1 << order; }
    int numPoints() const { return size() / 2; }
    int hopSize() const { return juce::roundToInt ((1.0 - overlap) * size()); }

    /** Orders outside the offered sizes take the nearest one. */
    static SpectrumFrameSize forOrder (int order)
    {
        switch (juce::jlimit (smallestOrder, largestOrder, order))
        {
            case 10:
                return { 10, 0.25, 1.25f, 1.0f, 60 };
            case 11:
                return { 11, 0.25, 1.25f, 1.0f, 60 };
            case 12:
                return { 12, 0.6, 1.6f, 2.0f, 24 };
            case 13:
                return { 13, 0.65, 1.65f, 2.0f, 12 };
            default:
                return { 14, 0.85, 1.85f, 12.0f, 12 };
        }
    }

    /** The order of a size given as a number of points. */
    static int orderOf (int numSamples)
    {
        return numSamples > 0 ? (int) std::log2 ((double) numSamples) : smallestOrder;
    }
};
