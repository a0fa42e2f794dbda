/*
 * Tests renderFile, which streams audio from a reader through a processor into a writer. All audio
 * lives in memory as stereo 32-bit float WAV data held by MemoryWav. FixtureProcessor records the
 * calls it receives and the size of each block, and it applies a gain parameter. The tests check
 * the order of calls, the block sizes and precision used, cancelling between blocks, and that a
 * mono input is sent to both channels.
 */
#include "RenderLoop.h"
#include "FixtureProcessor.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 44100.0;

/** A stereo 32-bit float WAV in memory, written from and read back into buffers. */
class MemoryWav
{
public:
    juce::MemoryBlock data;

    void write (const juce::AudioBuffer<float>& audio)
    {
        auto writer = makeWriter();
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    // Clears the old data so each writer starts from empty; with its second argument false, the
    // memory stream writes from the start instead of appending.
    std::unique_ptr<juce::AudioFormatWriter> makeWriter()
    {
        data.reset();
        return std::unique_ptr<juce::AudioFormatWriter> (
            juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (data, false), sampleRate, 2, 32, {}, 0));
    }

    std::unique_ptr<juce::AudioFormatReader> makeReader() const
    {
        // The reader is passed true so it deletes the memory stream when it is destroyed.
        return std::unique_ptr<juce::AudioFormatReader> (
            juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (data, false), true));
    }

    juce::AudioBuffer<float> read() const
    {
        auto reader = makeReader();
        // Always two channels, matching what makeWriter produces.
        juce::AudioBuffer<float> audio (2, (int) reader->lengthInSamples);
        reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
        return audio;
    }
};

juce::AudioBuffer<float> ramp (int frames)
{
    juce::AudioBuffer<float> audio (2, frames);

    for (int i = 0; i < frames; ++i)
    {
        audio.setSample (0, i, (float) i / (float) frames);
        audio.setSample (1, i, -0.5f * (float) i / (float) frames);
    }

    return audio;
}

class RenderLoopTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    MemoryWav input, output;
    std::atomic<bool> cancel { false };

    RenderResult render (FixtureProcessor& processor, int blockSize, const RenderProgress& progress = {})
    {
        auto reader = input.makeReader();
        RenderResult result;
        {
            auto writer = output.makeWriter();
            result = renderFile (processor, *reader, *writer, blockSize, progress, cancel);
        }
        return result;
    }
};
} // namespace

TEST_F (RenderLoopTest, PreparesThenProcessesHostSizedBlocksInDoublePrecision)
{
    input.write (ramp (1000));
    FixtureProcessor processor;
    auto* gain = processor.apvts.getParameter ("gain");
    // The gain is set through its normalised value; 2.0 doubles every sample.
    gain->setValueNotifyingHost (gain->convertTo0to1 (2.0f));

    const auto result = render (processor, 256);

    EXPECT_EQ (processor.calls, (std::vector<juce::String> { "prepare 44100 256", "double blocks", "release" }));
    // 1000 frames in blocks of 256 gives three full blocks and a last block of 1000 - 768 = 232.
    EXPECT_EQ (processor.blockSizes, (std::vector<int> { 256, 256, 256, 232 }));
    EXPECT_EQ (result.frames, 1000);
    EXPECT_FALSE (result.cancelled);
    // The largest sample is the last one on channel 0, 999/1000, which doubles to 1.998.
    EXPECT_NEAR (result.peak, 2.0 * 999.0 / 1000.0, 1.0e-6);

    const auto rendered = output.read();
    auto expected = ramp (1000);
    expected.applyGain (2.0f);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ (rendered.getSample (channel, i), expected.getSample (channel, i)) << channel << ", " << i;
}

TEST_F (RenderLoopTest, UsesSinglePrecisionWhenThatIsAllTheProcessorOffers)
{
    input.write (ramp (100));
    FixtureProcessor processor (false);
    render (processor, 64);
    // The second recorded call names the precision the loop chose.
    EXPECT_EQ (processor.calls[1], "float blocks");
}

TEST_F (RenderLoopTest, StopsBetweenBlocksWhenCancelled)
{
    input.write (ramp (1000));
    FixtureProcessor processor;
    // The progress callback raises the cancel flag once 300 frames are done; with blocks of 100
    // that happens after the third block, so the loop stops with exactly 300 frames.
    const auto result = render (processor, 100, [this] (juce::int64 done, juce::int64)
                                { cancel = done >= 300; });

    EXPECT_TRUE (result.cancelled);
    EXPECT_EQ (result.frames, 300);
}

TEST_F (RenderLoopTest, MonoInputFeedsBothChannels)
{
    // A single non-zero sample at frame 3 makes it easy to see where it lands on each output
    // channel.
    juce::AudioBuffer<float> mono (1, 10);
    mono.clear();
    mono.setSample (0, 3, 0.25f);
    {
        // Written straight into the input data with one channel, since MemoryWav::write always
        // writes two.
        std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (input.data, false), sampleRate, 1, 32, {}, 0));
        writer->writeFromAudioSampleBuffer (mono, 0, 10);
    }

    FixtureProcessor processor;
    // With blocks of 4, frame 3 is the last sample of the first block.
    render (processor, 4);

    const auto rendered = output.read();
    EXPECT_EQ (rendered.getSample (0, 3), 0.25f);
    EXPECT_EQ (rendered.getSample (1, 3), 0.25f);
}
