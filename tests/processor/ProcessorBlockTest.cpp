/*
 * Runs the plug-in's processBlock against the engine driven directly through its entry points, and
 * checks what the processor reports to a host. referenceOutput gives the engine its own state,
 * prepares it at the same rate, then processes a copy of the input in place, one chunk at a time.
 * Comparing the two sample for sample shows how processBlock splits long blocks, handles float and
 * mono input, leaves extra channels alone, and applies bypass and input gain.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ProcessorFixture;

constexpr double rate = 48000.0;

/** The engine on its own, fed through the bridge in the chunks given. */
juce::AudioBuffer<double> referenceOutput (const juce::AudioBuffer<double>& input, std::initializer_list<int> chunks)
{
    // The persistent state must outlive every call made through stackData below.
    auto state = std::make_unique<SorvanePluginPersistentData>();
    SorvanePluginStackData stackData { state.get() };
    initialiseEngine (&stackData);
    prepareEngine (&stackData, rate);

    juce::AudioBuffer<double> output (2, input.getNumSamples());
    output.clear();
    // Only two channels are copied, so a mono input leaves the right channel silent, as the mono
    // test expects.
    for (int c = 0; c < std::min (2, input.getNumChannels()); ++c)
        output.copyFrom (c, 0, input, c, 0, input.getNumSamples());

    int offset = 0;
    for (int n : chunks)
    {
        int leftSize = 0, rightSize = 0;
        // Input and output pointers are the same, so each chunk is processed in place; the two
        // output sizes are not read.
        processEntryPoint (&stackData, n, output.getWritePointer (0, offset), &n, output.getWritePointer (1, offset), &n, output.getWritePointer (0, offset), &leftSize, output.getWritePointer (1, offset), &rightSize);
        offset += n;
    }
    return output;
}

struct ProcessorBlock : ::testing::Test
{
    // Prepared for 512 samples, though the tests also pass blocks of 700, 5000 and 10000.
    ProcessorBlock() { processor.prepareToPlay (rate, 512); }

    template <typename Sample>
    void process (juce::AudioBuffer<Sample>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    SorvanePluginAudioProcessor processor;
};

TEST_F (ProcessorBlock, DescribesItselfToTheHost)
{
    EXPECT_EQ (processor.getName(), "Sorvane");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.supportsDoublePrecisionProcessing());
    EXPECT_FALSE (processor.acceptsMidi() || processor.producesMidi() || processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());

    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    // A host that enables no bus itself still has a stereo pair each way.
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    EXPECT_NE (editor, nullptr);
}

/** Regulation works block by block, so the output shows where the chunks were cut. */
TEST_F (ProcessorBlock, LongBlocksReachTheEngineInChunksOf4096)
{
    auto buffer = noise<double> (2, 10000, 0.5f);
    // 4096 + 4096 + 1808 = 10000, the cut the processor is expected to make.
    const auto expected = referenceOutput (buffer, { 4096, 4096, 1808 });
    const auto otherCut = referenceOutput (buffer, { 5000, 5000 });
    // Proves the chunking shows in the output; without it the comparison could not tell the two
    // cuts apart.
    ASSERT_NE (expected.getSample (0, 9999), otherCut.getSample (0, 9999));

    process (buffer);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_EQ (buffer.getSample (c, i), expected.getSample (c, i)) << "channel " << c << " sample " << i;
}

TEST_F (ProcessorBlock, FloatBlocksSoundLikeDoubleBlocks)
{
    SorvanePluginAudioProcessor doubleProcessor;
    doubleProcessor.prepareToPlay (rate, 512);

    // One size at the prepared block size, one above the 4096 chunk limit and one tiny block.
    for (int n : { 512, 5000, 3 })
    {
        auto floats = noise<float> (2, n, 0.5f, n);
        juce::AudioBuffer<double> doubles (2, n);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i)
                doubles.setSample (c, i, floats.getSample (c, i));

        process (floats);
        juce::MidiBuffer midi;
        doubleProcessor.processBlock (doubles, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i)
                ASSERT_EQ (floats.getSample (c, i), static_cast<float> (doubles.getSample (c, i)));
    }
}

TEST_F (ProcessorBlock, MonoBlocksRunWithASilentRightChannel)
{
    auto buffer = noise<double> (1, 700, 0.5f);
    const auto expected = referenceOutput (buffer, { 700 });

    process (buffer);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ (buffer.getSample (0, i), expected.getSample (0, i));
}

TEST_F (ProcessorBlock, ChannelsBeyondTheSecondPassUntouched)
{
    auto buffer = noise<double> (8, 300, 0.5f);
    const auto input = buffer;
    process (buffer);

    for (int c = 2; c < 8; ++c)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ (buffer.getSample (c, i), input.getSample (c, i));
    // Confirms that the first channel was processed, so the unchanged extra channels are not just
    // a sign that nothing ran.
    EXPECT_NE (buffer.getSample (0, 299), input.getSample (0, 299));
}

/** Exactly the input, as late as the processed signal would be. */
TEST_F (ProcessorBlock, BypassParameterPassesTheInputThrough)
{
    setPlain (processor, "bypass", 1.0f);
    auto buffer = noise<double> (2, 512, 0.5f);
    const auto input = buffer;
    process (buffer);

    const int latency = processor.getLatencySamples();
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (buffer.getSample (c, i), i < latency ? 0.0 : input.getSample (c, i - latency));
}

TEST_F (ProcessorBlock, InputGainParameterChangesTheNextBlock)
{
    SorvanePluginAudioProcessor quieter;
    quieter.prepareToPlay (rate, 512);
    setPlain (quieter, "input", -20.0f);
    // Both processors get the same Regulate setting, so input gain is the only difference between
    // them.
    setPlain (quieter, "Regulate", 0.0f);
    setPlain (processor, "Regulate", 0.0f);

    auto loud = noise<double> (2, 4096, 0.5f);
    auto quiet = loud;
    process (loud);
    juce::MidiBuffer midi;
    quieter.processBlock (quiet, midi);

    // -20 dB is a ratio of 0.1; the RMS is taken over the second half of channel 0, samples 2048
    // to 4095.
    EXPECT_NEAR (quiet.getRMSLevel (0, 2048, 2048) / loud.getRMSLevel (0, 2048, 2048), 0.1, 0.01);
}
}
