#include "ConverterChoice.h"

#include <cstddef>

namespace coder::dsp
{
namespace
{
    /** What the choice needs to know of a converter design. */
    struct DesignEntry
    {
        std::size_t factor;
        int latencyFrames;
    };

    // A design of TapsPerPhase taps per branch is a symmetric prototype of
    // Factor (TapsPerPhase - 1) + 1 taps, so each half delays by half its span
    // and the pair by Factor (TapsPerPhase - 1) internal samples: TapsPerPhase - 1
    // host frames.
    template <std::size_t Factor, std::size_t TapsPerPhase>
    constexpr DesignEntry polyphaseDesign { Factor, static_cast<int> (TapsPerPhase - 1) };

    struct Choice
    {
        double hostRate;
        DesignEntry design;
    };

    // Every host rate that runs oversampled, with its design. Other rates below
    // noConversionFrom (and NaN) use the first row; from there up nothing is converted.
    constexpr Choice choices[] = {
        { 44100.0, polyphaseDesign<4, 36> },
        { 48000.0, polyphaseDesign<4, 36> },
        { 88200.0, polyphaseDesign<2, 14> },
        { 96000.0, polyphaseDesign<2, 14> },
    };
    constexpr double noConversionFrom = 176400.0;

    /** The row for a host rate, or nullptr where the engine runs at the host rate. */
    const Choice* choiceFor (double hostRate)
    {
        for (const auto& choice : choices)
            if (choice.hostRate == hostRate)
                return &choice;

        return hostRate >= noConversionFrom ? nullptr : &choices[0];
    }
}

int converterLatencyFrames (double hostRate)
{
    const auto* choice = choiceFor (hostRate);
    return choice != nullptr ? choice->design.latencyFrames : 0;
}
}
