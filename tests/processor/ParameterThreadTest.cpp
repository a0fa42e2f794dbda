#include "ProcessorFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using namespace ProcessorFixture;
using Slot = DisplayFeed::Slot;

/** As the plug-in validators do: one thread moves parameters while another
    processes small blocks, and a third, standing in for the message thread,
    reads the meters and drains the display feed. Meant for the thread
    sanitizer, which sees every unsynchronised access. */
TEST (ParameterThreads, WritesWhileProcessingAreSafe)
{
    SorvanePluginAudioProcessor processor;
    processor.prepareToPlay (44100.0, 32);
    RecordingView view;
    processor.displayFeed.setView (Slot::spectrum, &view);
    processor.displayFeed.setView (Slot::polarLevel, &view);

    std::atomic<bool> done { false };

    std::thread writer ([&]
                        {
                            juce::Random random (7);
                            const auto& parameters = processor.getParameters();
                            while (! done.load())
                                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat()); });

    std::thread reader ([&]
                        {
                            float sum = 0.0f;
                            while (! done.load())
                            {
                                for (const auto& meter : processor.levelMeters)
                                    sum += meter.getCurrentValue();
                                sum += static_cast<float> (processor.smoothedLeftOutputRMS.load());
                                processor.displayFeed.drain();
                            }
                            EXPECT_FALSE (std::isnan (sum)); });

    // Fresh input for every block: fed back through random gains, the output
    // would grow without bound and leave the float range.
    const auto input = noise<float> (2, 32, 0.5f);
    juce::AudioBuffer<float> buffer (2, 32);
    juce::MidiBuffer midi;
    for (int block = 0; block < 500; ++block)
    {
        buffer.makeCopyOf (input, true);
        processor.processBlock (buffer, midi);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 32; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (c, i)));
    }

    done.store (true);
    writer.join();
    reader.join();
    processor.displayFeed.drain();

    processor.displayFeed.setView (Slot::spectrum, nullptr);
    processor.displayFeed.setView (Slot::polarLevel, nullptr);
    EXPECT_FALSE (view.samples.empty());
}
}
