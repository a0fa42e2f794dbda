#pragma once

namespace Gui
{
/** The movement of a bar meter, advanced once per painted frame: a fast
    attack and slower release for the level, a slower-falling peak, and
    the peak shown as a number that only changes every fifth frame so
    that it stays readable. Values are in dB, starting at the -100 floor.
*/
struct MeterBallistics
{
    explicit MeterBallistics (int framesPerSecond);

    /** One-pole coefficient for a time constant at the given frame rate. */
    static double coefficient (int framesPerSecond, double seconds);

    void advance (float value);

    double attackCoefficient;
    double releaseCoefficient;
    double peakReleaseCoefficient;

    float level = -100.0f;
    float peak = -100.0f;
    float displayedPeak = -100.0f;
    int peakCounter = 0;
};
}
