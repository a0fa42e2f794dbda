#pragma once

#include <vector>

/** Where each display point reads the spectrum: point i of P stands for
    20 * 1000^(i / P) Hz, between two bins of the transform. Points at or
    above half the sample rate read nothing.
*/
class SpectrumDisplayMap
{
public:
    struct Point
    {
        int bin;
        float lowerWeight, upperWeight; // of bins `bin` and `bin + 1`
    };

    /** Rebuilds the table when any of the three changed. */
    void update (int numPoints, int fftSize, double sampleRate);

    const std::vector<Point>& points() const { return table; }

    /** The frequency display point i of numPoints stands for. */
    static double frequencyOf (int point, int numPoints);

private:
    std::vector<Point> table;
    int tableFftSize = 0;
    double tableSampleRate = 0.0;
};
