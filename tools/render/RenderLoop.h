#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>

/** What a finished (or stopped) render produced. */
struct RenderResult
{
    juce::int64 frames = 0;
    double peak = 0.0; ///< largest absolute output sample, linear
    bool cancelled = false;
};

/** Called after each block with the frames done so far and the total. */
using RenderProgress = std::function<void (juce::int64 done, juce::int64 total)>;

/** Runs the whole file through the processor as a host would: prepare at the
    file's rate for blocks of `blockSize` frames, then one processBlock per
    block (the last may be shorter), in double precision where the processor
    offers it. Parameters must be set before. Stops between blocks once
    `cancel` is raised. Throws std::runtime_error when reading or writing fails.
*/
RenderResult renderFile (juce::AudioProcessor& processor,
                         juce::AudioFormatReader& reader,
                         juce::AudioFormatWriter& writer,
                         int blockSize,
                         const RenderProgress& progress,
                         const std::atomic<bool>& cancel);
