#pragma once

#include "coder_array.h"

#include <cstddef>

namespace coder::dsp
{
/** What the engine needs of the converters for one host rate: take a block up
    to the internal rate and the processed block back down, each keeping its
    history between blocks. */
class ConverterPair
{
public:
    virtual ~ConverterPair() = default;

    /** n host frames by 2 channels in, factor n internal frames out. */
    virtual void up (const array<double, 2>& input, array<double, 2>& output) = 0;

    /** factor n internal frames in, n host frames out. */
    virtual void down (const array<double, 2>& input, array<double, 2>& output) = 0;

    /** Sizes every buffer for blocks of up to `hostFrames`. */
    virtual void reserve (std::size_t hostFrames) = 0;

    /** Back to silence, if it has been used; an unused pair stays untouched. */
    virtual void resetState() = 0;

    /** Resets a history that a non-finite sample has poisoned. */
    virtual void clearIfNotFinite() = 0;

    /** Takes the pair out of service; the down-converter goes first. */
    virtual void release() = 0;
};
}
