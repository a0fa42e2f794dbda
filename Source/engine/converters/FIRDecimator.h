#pragma once

#include "HistoryBuffer.h"
#include "PolyphaseKernel.h"
#include "coder_array.h"

namespace coder::dspcodegen
{
/** Polyphase decimation by Factor of a stereo stream: every Factor-th input
        sample completes one output, the sum of the prototype (divided by Factor)
        over the last Factor * TapsPerPhase inputs. Blocks of any length continue
        exactly where the previous one stopped. */
template <std::size_t Factor, std::size_t TapsPerPhase>
class FIRDecimator
{
public:
    static constexpr std::size_t numChannels = 2;
    using Prototype = std::array<double, Factor * TapsPerPhase>;

    void setup (const Prototype& prototype)
    {
        branches = PolyphaseTaps<Factor, TapsPerPhase>::fromPrototype (prototype, 1.0 / static_cast<double> (Factor));
        reset();
    }

    void reset()
    {
        for (auto& h : history)
            h.clear();
        phase = Factor - 1;
    }

    void reserve (std::size_t samples)
    {
        for (auto& h : history)
            h.reserve (samples);
        branchInput.resize (std::max (branchInput.size(), samples / Factor + TapsPerPhase));
    }

    bool isFinite() const { return history[0].isFinite() && history[1].isFinite(); }

    /** The phase of the next input sample; an output is completed by the
            sample that arrives at phase Factor - 1. */
    std::size_t currentPhase() const { return phase; }

    /** input: k frames by 2 channels; output: one frame per completed phase cycle. */
    void stepImpl (const array<double, 2>& input, array<double, 2>& output)
    {
        const auto samples = input.size (0);
        const auto firstOutput = Factor - 1 - phase;
        const auto outputs = samples > firstOutput ? (samples - firstOutput + Factor - 1) / Factor : 0;

        output.set_size (outputs, numChannels);
        branchInput.resize (std::max (branchInput.size(), outputs + TapsPerPhase - 1));

        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            const double* stream = history[channel].load (input.column (channel), samples);

            if (outputs > 0)
                decimate (stream + historyLength + firstOutput, outputs, output.column (channel));

            history[channel].retainHistory();
        }

        phase = (phase + samples) % Factor;
    }

private:
    static constexpr std::size_t historyLength = Factor * TapsPerPhase - 1;

    // Output q is at stream position Factor q (relative to `completing`). Branch b
    // weighs the samples Factor s + b before it; gathered with stride Factor they
    // become one contiguous run per branch that the tap kernel sweeps over q.
    void decimate (const double* completing, std::size_t outputs, double* out)
    {
        constexpr auto lookBack = static_cast<std::ptrdiff_t> (TapsPerPhase - 1);

        for (std::size_t branch = 0; branch < Factor; ++branch)
        {
            const double* source = completing - static_cast<std::ptrdiff_t> (branch) - lookBack * static_cast<std::ptrdiff_t> (Factor);
            for (std::size_t i = 0; i < outputs + TapsPerPhase - 1; ++i)
                branchInput[i] = source[Factor * i];

            const auto* taps = branches.taps[branch].data();
            const double* runStart = branchInput.data() + lookBack;
            if (branch == 0)
                applyTaps (runStart, taps, branches.count[branch], out, outputs);
            else
                accumulateTaps (runStart, taps, branches.count[branch], out, outputs);
        }
    }

    PolyphaseTaps<Factor, TapsPerPhase> branches;
    std::array<HistoryBuffer, numChannels> history { HistoryBuffer (historyLength), HistoryBuffer (historyLength) };
    std::vector<double> branchInput;
    std::size_t phase = Factor - 1;
};
}
