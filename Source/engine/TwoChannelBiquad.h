#pragma once

#include <array>
#include <cmath>
#include <cstdint>

/** A biquad for two channels in transposed direct form II, a0 = 1.
    Coefficients are b0, b1, b2, a0, a1, a2. */
struct TwoChannelBiquad
{
    using Coefficients = std::array<double, 6>;

    std::int32_t initialised = 0;
    std::array<double, 4> states {}; // s1, s2 of channel 0, then of channel 1
    double initialCondition = 0.0;
    std::int32_t channelCount = -1;

    /** On first use both states of both channels start from the initial condition. */
    void prepareForBlock()
    {
        if (initialised == 0)
        {
            initialised = 1;
            reset();
        }
        channelCount = 2;
    }

    void reset()
    {
        states.fill (initialCondition);
        channelCount = -1;
    }

    void resetIfNotFinite()
    {
        for (auto s : states)
            if (! std::isfinite (s))
            {
                reset();
                return;
            }
    }
};
