/*
 * Follows each channel's absolute sample value with a one-pole smoother.
 */
#include "SmoothedLevels.h"

#include <cmath>

namespace
{
void follow (float& level, float sample)
{
    if (std::isfinite (sample))
        level = 0.9f * level + 0.1f * std::abs (sample);
}
}

void SmoothedLevels::push (float leftSample, float rightSample)
{
    follow (left, leftSample);
    follow (right, rightSample);
}
