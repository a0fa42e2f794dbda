#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace coder::dspcodegen
{
/** One channel's filter history followed by the current block, in one
        contiguous run, so a filter can read back across the block boundary.
        Storage grows to the largest block seen and is then reused. */
class HistoryBuffer
{
public:
    explicit HistoryBuffer (std::size_t historyLength)
        : history (historyLength), samples (historyLength, 0.0) {}

    /** Sizes the storage for blocks of up to `length` samples. */
    void reserve (std::size_t length)
    {
        if (samples.size() < history + length)
            samples.resize (history + length);
    }

    /** Appends a block after the history; returns the start of the history. */
    const double* load (const double* block, std::size_t length)
    {
        reserve (length);
        if (length > 0)
            std::copy (block, block + length, samples.begin() + static_cast<std::ptrdiff_t> (history));
        loaded = length;
        return samples.data();
    }

    /** Keeps the newest samples as the history for the next block. */
    void retainHistory()
    {
        // After an empty block the history is already where it belongs.
        if (loaded == 0)
            return;

        const auto end = samples.begin() + static_cast<std::ptrdiff_t> (loaded);
        std::copy (end, end + static_cast<std::ptrdiff_t> (history), samples.begin());
        loaded = 0;
    }

    void clear() { std::fill (samples.begin(), samples.begin() + static_cast<std::ptrdiff_t> (history), 0.0); }

    bool isFinite() const
    {
        return std::all_of (samples.begin(), samples.begin() + static_cast<std::ptrdiff_t> (history), [] (double x)
                            { return std::isfinite (x); });
    }

    std::size_t historyLength() const { return history; }

private:
    std::size_t history;
    std::vector<double> samples;
    std::size_t loaded = 0;
};
}
