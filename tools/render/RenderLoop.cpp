/*
 * Streams a file through a processor block by block. prepare sets precision, rate and block size.
 * renderFile reads each block into a stereo float buffer, and runBlock processes it in place,
 * copying through a double buffer when the processor runs in double precision. Each block is then
 * written and its peak tracked. Buffers are allocated once at blockSize and each block views them
 * at its own length, so the last, shorter block needs no new memory.
 */
#include "RenderLoop.h"

#include <cmath>

namespace
{
constexpr int channels = 2;

void prepare (juce::AudioProcessor& processor, double sampleRate, int blockSize)
{
    // The precision is set before prepareToPlay, so the processor prepares for the precision it
    // will run in.
    processor.setProcessingPrecision (processor.supportsDoublePrecisionProcessing() ? juce::AudioProcessor::doublePrecision
                                                                                    : juce::AudioProcessor::singlePrecision);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

/** Runs one block through the processor in its chosen precision; `io` holds the result. */
void runBlock (juce::AudioProcessor& processor, juce::AudioBuffer<float>& io, juce::AudioBuffer<double>& wide, juce::MidiBuffer& midi)
{
    // No MIDI is sent, and a processor may leave output events in the buffer, so the buffer is
    // emptied before each block.
    midi.clear();

    if (! processor.isUsingDoublePrecision())
    {
        processor.processBlock (io, midi);
        return;
    }

    const auto frames = io.getNumSamples();
    // A view of `wide` trimmed to this block's length, so the processor sees the same sample count
    // as `io`.
    juce::AudioBuffer<double> block (wide.getArrayOfWritePointers(), channels, frames);

    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < frames; ++i)
            block.setSample (channel, i, io.getSample (channel, i));

    processor.processBlock (block, midi);

    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < frames; ++i)
            io.setSample (channel, i, (float) block.getSample (channel, i));
}

double peakOf (const juce::AudioBuffer<float>& buffer)
{
    double peak = 0.0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            peak = std::max (peak, (double) std::abs (buffer.getSample (channel, i)));

    return peak;
}
} // namespace

RenderResult renderFile (juce::AudioProcessor& processor,
                         juce::AudioFormatReader& reader,
                         juce::AudioFormatWriter& writer,
                         int blockSize,
                         const RenderProgress& progress,
                         const std::atomic<bool>& cancel)
{
    prepare (processor, reader.sampleRate, blockSize);

    juce::AudioBuffer<float> storage (channels, blockSize);
    juce::AudioBuffer<double> wide (channels, blockSize);
    juce::MidiBuffer midi;
    RenderResult result;
    const auto total = reader.lengthInSamples;

    // The cancel flag is read only here, so an interrupt takes effect after the current block has
    // been written.
    while (result.frames < total && ! cancel.load())
    {
        const auto frames = (int) std::min ((juce::int64) blockSize, total - result.frames);
        juce::AudioBuffer<float> io (storage.getArrayOfWritePointers(), channels, frames);

        if (! reader.read (&io, 0, frames, result.frames, true, true))
            throw std::runtime_error ("reading the input failed at frame " + std::to_string (result.frames));

        runBlock (processor, io, wide, midi);

        if (! writer.writeFromAudioSampleBuffer (io, 0, frames))
            throw std::runtime_error ("writing the output failed (is the disk full?)");

        result.peak = std::max (result.peak, peakOf (io));
        result.frames += frames;

        if (progress)
            progress (result.frames, total);
    }

    processor.releaseResources();
    // Set after the loop, so a cancel raised during the last block does not count: every frame was
    // rendered.
    result.cancelled = result.frames < total;
    return result;
}
