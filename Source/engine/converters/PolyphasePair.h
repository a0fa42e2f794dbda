#pragma once

#include "ConverterPair.h"
#include "SampleRateConverters.h"

namespace coder::dsp
{
/** The interpolator and decimator of one polyphase design. */
template <std::size_t Factor, std::size_t TapsPerPhase>
class PolyphasePair final : public ConverterPair
{
public:
    using Prototype = std::array<double, Factor * TapsPerPhase>;

    // The designs are symmetric around tap Factor (TapsPerPhase - 1) / 2, so
    // each half delays by that many internal samples and the pair by
    // Factor (TapsPerPhase - 1) of them: TapsPerPhase - 1 host frames.
    static constexpr int latencyFrames = static_cast<int> (TapsPerPhase - 1);

    explicit PolyphasePair (const Prototype& design)
        : upConverter (design), downConverter (design) {}

    void up (const array<double, 2>& input, array<double, 2>& output) override { upConverter.step (input, output); }
    void down (const array<double, 2>& input, array<double, 2>& output) override { downConverter.step (input, output); }

    void reserve (std::size_t hostFrames) override
    {
        upConverter.reserve (hostFrames);
        downConverter.reserve (Factor * hostFrames);
    }

    void resetState() override
    {
        upConverter.resetState();
        downConverter.resetState();
    }

    void clearIfNotFinite() override
    {
        upConverter.clearIfNotFinite();
        downConverter.clearIfNotFinite();
    }

    void release() override
    {
        downConverter.release();
        upConverter.release();
    }

private:
    PolyphaseConverter<dspcodegen::FIRInterpolator<Factor, TapsPerPhase>> upConverter;
    PolyphaseConverter<dspcodegen::FIRDecimator<Factor, TapsPerPhase>> downConverter;
};
}
