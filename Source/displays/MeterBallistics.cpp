#include "MeterBallistics.h"

#include <cmath>

namespace Gui
{
MeterBallistics::MeterBallistics (int framesPerSecond)
    : attackCoefficient (coefficient (framesPerSecond, 0.005))
    , releaseCoefficient (coefficient (framesPerSecond, 0.2))
    , peakReleaseCoefficient (coefficient (framesPerSecond, 0.38))
{
}

double MeterBallistics::coefficient (int framesPerSecond, double seconds)
{
    return 1.0 - std::exp (-1.0 / (framesPerSecond * seconds));
}

void MeterBallistics::advance (float value)
{
    // One non-finite reading would otherwise stick in the filters for
    // good; it is skipped and the meter keeps moving on the next one.
    if (std::isfinite (value))
    {
        const auto c = value > level ? attackCoefficient : releaseCoefficient;
        level = (float) (level + c * ((double) value - level));

        if (level > peak)
            peak = level;
        else
            peak = (float) (peak + ((double) level - peak) * peakReleaseCoefficient);
    }

    if (peakCounter++ >= 4)
    {
        peakCounter = 0;
        displayedPeak = peak;
    }
}
}
