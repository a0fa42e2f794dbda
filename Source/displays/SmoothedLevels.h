#pragma once

/** Each channel's absolute sample value, smoothed per pair: what the
    balance bars of the vectorscope and the polar sample view follow. */
struct SmoothedLevels
{
    /** A sample that is not finite leaves its channel's level as it was,
        so that one bad sample cannot stop the balance for good. */
    void push (float leftSample, float rightSample);
    void clear() { left = right = 0.0f; }

    float left = 0.0f;
    float right = 0.0f;
};
