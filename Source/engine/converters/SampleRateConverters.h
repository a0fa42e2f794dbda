#pragma once

#include "ConverterDesigns.h"
#include "FIRDecimator.h"
#include "FIRInterpolator.h"

#include <cstdint>

namespace coder::dsp
{
/** A converter instance: one polyphase stage with its own copy of the design
        it was first used with, and the life-cycle flags the engine tracks.

        `step` installs the lower-rate design of the pair (44.1 or 88.2 kHz),
        `SystemCore_step` the higher one (48 or 96 kHz); the table is copied in on
        the first call and kept. */
template <typename Stage, const auto& StepDesign, const auto& SystemCoreDesign>
class PolyphaseConverter
{
public:
    void step (const array<double, 2>& input, array<double, 2>& output) { stepWith (StepDesign, input, output); }
    void SystemCore_step (const array<double, 2>& input, array<double, 2>& output) { stepWith (SystemCoreDesign, input, output); }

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
    template <typename Design>
    void stepWith (const Design& design, const array<double, 2>& input, array<double, 2>& output)
    {
        if (state == 0)
        {
            stage.setup (design);
            state = 1;
            numChannels = static_cast<int> (input.size (1));
        }

        stepImpl (input, output);
    }

    bool released = false;
    std::int32_t state = 0;
    int numChannels = -1;
    Stage stage;
};

using SampleRateConverter = PolyphaseConverter<dspcodegen::FIRInterpolator<4, 36>, dspcodegen::x4At44k, dspcodegen::x4At48k>;
using b_SampleRateConverter = PolyphaseConverter<dspcodegen::FIRInterpolator<2, 14>, dspcodegen::x2At88k, dspcodegen::x2At96k>;
using c_SampleRateConverter = PolyphaseConverter<dspcodegen::FIRDecimator<4, 36>, dspcodegen::x4At44k, dspcodegen::x4At48k>;
using d_SampleRateConverter = PolyphaseConverter<dspcodegen::FIRDecimator<2, 14>, dspcodegen::x2At88k, dspcodegen::x2At96k>;
}
