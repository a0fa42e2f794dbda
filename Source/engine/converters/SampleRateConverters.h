#pragma once

#include "ConverterDesigns.h"
#include "FIRDecimator.h"
#include "FIRInterpolator.h"

#include <cstdint>

namespace coder::dsp
{
/** A converter instance: one polyphase stage, the design it is built for and
    the life-cycle flags the engine tracks. The design's table is copied into
    the stage on the first call and kept. */
template <typename Stage>
class PolyphaseConverter
{
public:
    explicit PolyphaseConverter (const typename Stage::Prototype& designToUse)
        : design (designToUse) {}

    void step (const array<double, 2>& input, array<double, 2>& output)
    {
        if (state == 0)
        {
            stage.setup (design);
            state = 1;
            numChannels = static_cast<int> (input.size (1));
        }

        stepImpl (input, output);
    }

    void stepImpl (const array<double, 2>& input, array<double, 2>& output)
    {
        stage.stepImpl (input, output);
    }

    /** Sizes every buffer for input blocks of up to `frames` frames. */
    void reserve (std::size_t frames) { stage.reserve (frames); }

    /** Back to silence, if it has been used; an unused instance stays untouched. */
    void resetState()
    {
        if (state == 1)
            stage.reset();
    }

    /** Resets a history that a non-finite sample has poisoned. */
    void clearIfNotFinite()
    {
        if (state == 1 && ! stage.isFinite())
            stage.reset();
    }

    void release()
    {
        if (! released)
        {
            released = true;
            if (state == 1)
                state = 2;
        }
    }
    std::int32_t setupState() const { return state; }
    const Stage& getStage() const { return stage; }

private:
    const typename Stage::Prototype& design;
    bool released = false;
    std::int32_t state = 0;
    int numChannels = -1;
    Stage stage;
};

using SampleRateConverter = PolyphaseConverter<dspcodegen::FIRInterpolator<4, 36>>;
using b_SampleRateConverter = PolyphaseConverter<dspcodegen::FIRInterpolator<2, 14>>;
using c_SampleRateConverter = PolyphaseConverter<dspcodegen::FIRDecimator<4, 36>>;
using d_SampleRateConverter = PolyphaseConverter<dspcodegen::FIRDecimator<2, 14>>;
}
