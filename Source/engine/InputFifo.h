#pragma once

#include "converters/coder_array.h"

#include <cstdint>
#include <memory>

/** The stereo FIFO every input block passes through. Rows are 1-based; the
    FIFO is empty when the write pointer is one row ahead of the read pointer,
    so one row always stays free. */
class InputFifo
{
public:
    static constexpr std::int32_t rows = 768001;
    static constexpr std::int32_t capacity = rows - 1;

    InputFifo();

    /** Writes the block, then reads as many frames back into `output`; on
        overrun the oldest unread frames are dropped, on underrun `output` is
        zeros and the FIFO is left as it was. */
    void writeThenRead (const coder::array<double, 2>& input, coder::array<double, 2>& output);

    /** Empty, zeroed, counters cleared; only once it has been used. */
    void reset();

    std::int32_t unreadFrames() const;

    bool released = false;
    std::int32_t setupState = 0;
    std::size_t lastInputFrames = 0;
    std::size_t lastInputChannels = 0;
    std::int32_t fifoOverrunCount = 0;
    std::int32_t fifoUnderrunCount = 0;
    std::int32_t fifoReadPointer = 1;
    std::int32_t fifoWritePointer = 2;

private:
    void write (const coder::array<double, 2>& input);
    void read (coder::array<double, 2>& output, std::int32_t frames);
    void clear();

    // 12 MB, so it lives on the heap: an engine on a thread's stack must fit.
    std::unique_ptr<double[]> storage;
};
