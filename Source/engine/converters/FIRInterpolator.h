#pragma once

#include "HistoryBuffer.h"
#include "InterpolatorBranches.h"
#include "coder_array.h"

namespace coder::dspcodegen
{
/** Polyphase interpolation by Factor of a stereo block: each input frame j
        yields the frames Factor j + p, p = 0 .. Factor - 1, from the branch p of
        the prototype and the last TapsPerPhase input frames. */
template <std::size_t Factor, std::size_t TapsPerPhase>
class FIRInterpolator
{
public:
    static constexpr std::size_t numChannels = 2;
    using Prototype = std::array<double, Factor * TapsPerPhase>;

    void setup (const Prototype& prototype)
    {
        branches = InterpolatorBranches<Factor, TapsPerPhase>::fromPrototype (prototype);
        reset();
    }

    void reset()
    {
        for (auto& h : history)
            h.clear();
    }

    void reserve (std::size_t frames)
    {
        for (auto& h : history)
            h.reserve (frames);
    }

    bool isFinite() const { return history[0].isFinite() && history[1].isFinite(); }

    /** input: n frames by 2 channels; output: Factor n frames by 2 channels. */
    void stepImpl (const array<double, 2>& input, array<double, 2>& output)
    {
        const auto frames = input.size (0);
        output.set_size (Factor * frames, numChannels);

        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            const double* current = history[channel].load (input.column (channel), frames) + historyLength;
            interpolate (current, branches, output.column (channel), frames);
            history[channel].retainHistory();
        }
    }

private:
    static constexpr std::size_t historyLength = TapsPerPhase - 1;

    InterpolatorBranches<Factor, TapsPerPhase> branches;
    std::array<HistoryBuffer, numChannels> history { HistoryBuffer (historyLength), HistoryBuffer (historyLength) };
};
}
