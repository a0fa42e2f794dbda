#pragma once

#include "converters/coder_array.h"

#include <array>

/** Holds the dry signal back by as many frames as the converters take, so
    that switching bypass moves nothing in time. Keeps the last frames of
    every block it sees, bypassed or not, to start a bypass from. */
class DryDelay
{
public:
    static constexpr int maxFrames = 64;

    /** The delay in frames (at most maxFrames), from silence. */
    void setLength (int frames);

    /** Remembers the block's frames; with `delay`, also replaces them by the
        frames `length` earlier. */
    void process (coder::array<double, 2>& block, bool delay);

private:
    int length = 0;
    std::array<std::array<double, maxFrames>, 2> history {}; // the last `length` frames, oldest first
};
