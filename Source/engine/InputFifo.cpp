/*
 * Buffers stereo input in a ring of rows frames per channel, both channels in one allocation. The
 * read pointer names the last row read and the write pointer the next row to write, both 1-based,
 * so unread frames are write minus read minus one, modulo rows. writeThenRead writes a block, then
 * reads as many frames if that many are buffered and otherwise outputs zeros. Overruns and
 * underruns are counted.
 */
#include "InputFifo.h"

#include <algorithm>
#include <limits>

namespace
{
std::int32_t saturatingAdd (std::int32_t count, std::size_t frames)
{
    // Counts stop at the int32 maximum instead of wrapping.
    constexpr auto limit = std::numeric_limits<std::int32_t>::max();
    const auto headroom = static_cast<std::size_t> (limit - count);
    return frames >= headroom ? limit : count + static_cast<std::int32_t> (frames);
}

// Pointers are 1-based rows; positions are their 0-based offsets.
std::size_t position (std::int32_t pointer) { return static_cast<std::size_t> (pointer - 1); }
std::int32_t pointerAt (std::size_t position) { return static_cast<std::int32_t> (position % InputFifo::rows) + 1; }

constexpr auto totalRows = static_cast<std::size_t> (InputFifo::rows);

// Ring runs wrap at the last row, so each copy is at most two pieces.
void copyIntoRing (double* ring, std::size_t row, const double* run, std::size_t count)
{
    const auto firstPiece = std::min (count, totalRows - row);
    std::copy (run, run + firstPiece, ring + row);
    std::copy (run + firstPiece, run + count, ring);
}

void copyOutOfRing (const double* ring, std::size_t row, double* run, std::size_t count)
{
    const auto firstPiece = std::min (count, totalRows - row);
    std::copy (ring + row, ring + row + firstPiece, run);
    std::copy (ring, ring + (count - firstPiece), run + firstPiece);
}
}

// Allocation zeroes the storage, which is what the first use asks for.
InputFifo::InputFifo()
    : storage (std::make_unique<double[]> (2 * totalRows)) {}

std::int32_t InputFifo::unreadFrames() const
{
    // At the start, read 1 and write 2 are positions 0 and 1, giving (1 + rows - 0 - 1) mod rows =
    // 0 unread frames.
    return static_cast<std::int32_t> ((position (fifoWritePointer) + totalRows - position (fifoReadPointer) - 1) % totalRows);
}

void InputFifo::writeThenRead (const coder::array<double, 2>& input, coder::array<double, 2>& output)
{
    if (setupState == 0)
    {
        setupState = 1;
        fifoReadPointer = 1;
        fifoWritePointer = 2;
    }
    lastInputFrames = input.size (0);
    lastInputChannels = input.size (1);

    write (input);

    const auto frames = static_cast<std::int32_t> (input.size (0));
    // Because the block is written first, an empty FIFO hands it straight back: right after the
    // write, the unread count already covers it.
    if (unreadFrames() >= frames)
    {
        read (output, frames);
    }
    else
    {
        output.set_size (input.size (0), 2);
        std::fill (output.begin(), output.end(), 0.0);
        fifoUnderrunCount = saturatingAdd (fifoUnderrunCount, input.size (0));
    }
}

void InputFifo::write (const coder::array<double, 2>& input)
{
    const auto frames = input.size (0);
    const auto freeFrames = static_cast<std::size_t> (capacity - unreadFrames());

    // Frames that would be overwritten within this very block are skipped.
    const auto skipped = frames > static_cast<std::size_t> (capacity) ? frames - static_cast<std::size_t> (capacity) : 0;
    const auto row = position (fifoWritePointer);
    const auto count = frames - skipped;

    for (std::size_t channel = 0; channel < 2; ++channel)
        copyIntoRing (storage.get() + channel * totalRows, row, input.column (channel) + skipped, count);

    fifoWritePointer = pointerAt (row + count);

    if (frames > freeFrames)
    {
        fifoOverrunCount = saturatingAdd (fifoOverrunCount, frames - freeFrames);
        // Leaves exactly the newest capacity frames unread: with w the new write position, (w +
        // rows - (w + rows - capacity - 1) - 1) mod rows = capacity, for capacity below rows.
        fifoReadPointer = pointerAt (row + count + totalRows - static_cast<std::size_t> (capacity) - 1);
    }
}

void InputFifo::read (coder::array<double, 2>& output, std::int32_t frames)
{
    const auto count = static_cast<std::size_t> (frames);
    const auto firstRow = (position (fifoReadPointer) + 1) % totalRows;
    output.set_size (count, 2);

    for (std::size_t channel = 0; channel < 2; ++channel)
        copyOutOfRing (storage.get() + channel * totalRows, firstRow, output.column (channel), count);

    // The read pointer names the last row read.
    fifoReadPointer = pointerAt (firstRow + count + totalRows - 1);
}

void InputFifo::reset()
{
    // Before the first writeThenRead there is nothing to clear, and that call sets the pointers
    // itself.
    if (setupState != 1)
        return;

    fifoReadPointer = 1;
    fifoWritePointer = 2;
    std::fill (storage.get(), storage.get() + 2 * totalRows, 0.0);
    fifoOverrunCount = 0;
    fifoUnderrunCount = 0;
}
