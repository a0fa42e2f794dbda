/*
 * Builds the table that maps each log-spaced display point to the bin below its frequency, with
 * linear weights for that bin and the next; it is rebuilt only when one of its three inputs
 * changes.
 */
#include "SpectrumDisplayMap.h"

#include <cmath>

double SpectrumDisplayMap::frequencyOf (int point, int numPoints)
{
    return 20.0 * std::pow (1000.0, (double) point / (double) numPoints);
}

void SpectrumDisplayMap::update (int numPoints, int fftSize, double sampleRate)
{
    if ((int) table.size() == numPoints && tableFftSize == fftSize && tableSampleRate == sampleRate)
        return;

    table.resize ((std::size_t) numPoints);
    tableFftSize = fftSize;
    tableSampleRate = sampleRate;

    const auto binWidth = sampleRate / fftSize;

    for (int i = 0; i < numPoints; ++i)
    {
        const auto frequency = frequencyOf (i, numPoints);

        if (frequency < 0.5 * sampleRate)
        {
            // At 48000 Hz and size 2048 a bin is 23.4375 Hz wide, so 100 Hz gives position 4.27:
            // bin 4, weights 0.73 and 0.27.
            const auto position = frequency / binWidth;
            const auto bin = (int) position;
            const auto fraction = (float) (position - bin);
            table[(std::size_t) i] = { bin, 1.0f - fraction, fraction };
        }
        else
        {
            table[(std::size_t) i] = { 0, 0.0f, 0.0f };
        }
    }
}
