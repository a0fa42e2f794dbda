/*
 * Turns linear levels into a dB readout that rises at once and falls linearly, using a linear
 * SmoothedValue for the fall. After every reset, skip and update, the smoothed value is copied
 * into an atomic for readers.
 */
#include "LevelReadout.h"

#include <algorithm>
#include <cmath>

void LevelReadout::reset (double sampleRate, double fallSeconds)
{
    ballistics.reset (sampleRate, fallSeconds);
    ballistics.setCurrentAndTargetValue (floorDb);
    publish();
}

void LevelReadout::skip (int numSamples)
{
    ballistics.skip (numSamples);
    publish();
}

void LevelReadout::update (double linearLevel)
{
    // Written so that a level that is not a number also reads as the floor.
    const double candidate = linearLevel > 0.0 ? std::max (20.0 * std::log10 (linearLevel), static_cast<double> (floorDb))
                                               : static_cast<double> (floorDb);

    // An equal or louder level jumps straight there. A quieter one only becomes the fall target;
    // for example, 0.5 gives about -6 dB.
    if (static_cast<double> (ballistics.getCurrentValue()) > candidate)
        ballistics.setTargetValue (static_cast<float> (candidate));
    else
        ballistics.setCurrentAndTargetValue (static_cast<float> (candidate));

    publish();
}
