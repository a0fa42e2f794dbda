#pragma once

#include "EngineBridge.h"

#include <algorithm>
#include <array>
#include <type_traits>

/** Runs the engine in place over a block of any length, in chunks of at most
    maxEngineChunk frames. A double stereo block is processed where it is;
    anything else passes through `pad` (two channels of maxEngineChunk
    doubles), silent where the host has no channel, and only the host's own
    channels are written back. After each chunk, `afterChunk (left, right,
    frames, offset)` sees its processed double samples. */
template <typename Sample, typename AfterChunk>
void processInChunks (SorvanePluginStackData* sd,
                      Sample* const* channels,
                      int numChannels,
                      int numSamples,
                      std::array<double*, 2> pad,
                      AfterChunk&& afterChunk)
{
    constexpr bool isDouble = std::is_same_v<Sample, double>;
    const bool inPlace = isDouble && numChannels >= 2;

    for (int offset = 0; offset < numSamples; offset += maxEngineChunk)
    {
        int frames = std::min (maxEngineChunk, numSamples - offset);
        auto engineChannels = pad;

        if constexpr (isDouble)
            if (inPlace)
                engineChannels = { channels[0] + offset, channels[1] + offset };

        if (! inPlace)
            for (int c = 0; c < 2; ++c)
            {
                auto* staged = engineChannels[static_cast<std::size_t> (c)];
                if (c < numChannels)
                    std::copy_n (channels[c] + offset, frames, staged);
                else
                    std::fill_n (staged, frames, 0.0);
            }

        auto [left, right] = engineChannels;
        int leftSize = frames, rightSize = frames;
        processEntryPoint (sd, frames, left, &frames, right, &frames, left, &leftSize, right, &rightSize);

        if (! inPlace)
            for (int c = 0; c < std::min (numChannels, 2); ++c)
            {
                const auto* processed = engineChannels[static_cast<std::size_t> (c)];
                std::transform (processed, processed + frames, channels[c] + offset, [] (double x)
                                { return static_cast<Sample> (x); });
            }

        afterChunk (left, right, frames, offset);
    }
}
