#pragma once

#include "ConverterPair.h"

#include <memory>
#include <vector>

namespace coder::dsp
{
/** The delay, in host-rate frames, that the up/down converter pair chosen for
    `hostRate` adds to the processed signal: 35 frames where the engine runs at
    four times the host rate, 13 at two times, 0 where it runs at the host rate.
    This is the latency a host must be told. */
int converterLatencyFrames (double hostRate);

/** How many internal frames the engine runs per host frame at `hostRate`: 4, 2 or 1. */
std::size_t oversamplingFactor (double hostRate);

/** One converter pair for each host rate that runs oversampled, and a plain
    copy for the rates that run at the host rate; `forRate` picks one. Each pair
    keeps its own history, so a pair the rate does not pick keeps its last state. */
class ConverterPairs
{
public:
    ConverterPairs();

    ConverterPair& forRate (double hostRate);

    /** The largest ratio of internal to host frames of any pair. */
    static std::size_t largestFactor();

    void reserve (std::size_t hostFrames);
    void resetState();
    void clearIfNotFinite();

    /** Releases the pairs in the reverse order of their construction. */
    void release();

private:
    std::vector<std::unique_ptr<ConverterPair>> pairs;
};
}
