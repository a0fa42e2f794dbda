/*
 * Delays the dry signal by a fixed number of frames, keeping the last length frames of every
 * channel across blocks.
 */
#include "DryDelay.h"

#include <algorithm>

void DryDelay::setLength (int frames)
{
    length = std::clamp (frames, 0, maxFrames);
    for (auto& channel : history)
        channel.fill (0.0);
}

void DryDelay::process (coder::array<double, 2>& block, bool delay)
{
    const auto frames = static_cast<int> (block.size (0));
    if (length == 0 || frames == 0)
        return;

    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        double* samples = block.column (channel);
        auto& past = history[channel];

        // History and block together are the signal; the newest `length`
        // frames of it are the next history.
        std::array<double, maxFrames> newest {};
        // With length 3 and a 2-frame block, the newest history frame and both block frames form
        // the next history; when delayed, the block becomes the two oldest history frames.
        const int fromPast = std::max (length - frames, 0);
        std::copy_n (past.begin() + (length - fromPast), fromPast, newest.begin());
        std::copy_n (samples + (frames - (length - fromPast)), length - fromPast, newest.begin() + fromPast);

        if (delay)
        {
            // Runs backwards so each sample is read before it is overwritten.
            for (int i = frames - 1; i >= length; --i)
                samples[i] = samples[i - length];
            std::copy_n (past.begin(), std::min (length, frames), samples);
        }

        past = newest;
    }
}
