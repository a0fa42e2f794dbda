#pragma once

#include <array>
#include <cstddef>

namespace coder::dspcodegen
{
/** One nonzero tap of a polyphase branch: it weighs the branch input that lies
        `delay` positions before the output being computed. */
struct Tap
{
    std::ptrdiff_t delay;
    double coefficient;
};

/** The branches of a prototype split into Factor phases, with the zero taps
        dropped: a Nyquist design has a whole branch that is a single delayed tap. */
template <std::size_t Factor, std::size_t TapsPerPhase>
struct PolyphaseTaps
{
    std::array<std::array<Tap, TapsPerPhase>, Factor> taps {};
    std::array<std::size_t, Factor> count {};

    /** Branch p takes the prototype taps p, Factor + p, 2 Factor + p, ... times gain. */
    static PolyphaseTaps fromPrototype (const std::array<double, Factor * TapsPerPhase>& prototype, double gain)
    {
        PolyphaseTaps result;

        for (std::size_t phase = 0; phase < Factor; ++phase)
            for (std::size_t k = 0; k < TapsPerPhase; ++k)
                if (const auto h = prototype[Factor * k + phase]; h != 0.0)
                    result.taps[phase][result.count[phase]++] = { static_cast<std::ptrdiff_t> (k), h * gain };

        return result;
    }
};
}
