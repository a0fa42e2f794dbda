/*
 * Runs the plugin processor on audio and checks that its display feed hands samples to the three
 * sound-field views. The fixture prepares stereo at 48 kHz in 480-sample blocks, registers each
 * view in its slot and enables it. Each `process` call runs `processBlock` and then `drain`, so
 * the views hold the samples before the test reads them. The destructor clears every slot before
 * the containers, declared after the processor, are destroyed.
 */
#include "displays/PolarLevelContainer.h"
#include "displays/PolarSampleContainer.h"
#include "displays/VectorscopeContainer.h"
#include "processor/SorvanePluginPluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
// The three views registered with the processor's display feed, as the
// editor registers them, and fed by processing audio.
class SoundFieldFeed : public ::testing::Test
{
protected:
    SoundFieldFeed()
    {
        // The channel layout is set before `prepareToPlay`, with the same rate and block size.
        processor.setPlayConfigDetails (2, 2, 48000.0, 480);
        processor.prepareToPlay (48000.0, 480);
        processor.displayFeed.setView (DisplayFeed::Slot::vectorscope, &vectorscope.scope);
        processor.displayFeed.setView (DisplayFeed::Slot::polarSample, &polarSample.polarSample);
        processor.displayFeed.setView (DisplayFeed::Slot::polarLevel, &polarLevel.polarLevel);
        for (auto* view : views())
            view->setEnabled (true);
    }

    ~SoundFieldFeed() override
    {
        for (auto slot : { DisplayFeed::Slot::vectorscope, DisplayFeed::Slot::polarSample, DisplayFeed::Slot::polarLevel })
            processor.displayFeed.setView (slot, nullptr);
        processor.releaseResources();
    }

    std::array<AnalysisView*, 3> views() { return { &vectorscope.scope, &polarSample.polarSample, &polarLevel.polarLevel }; }

    void process (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        // Draining on the test's thread delivers the queued samples to the registered views.
        processor.displayFeed.drain();
    }

    SorvanePluginAudioProcessor processor;
    VectorscopeContainer vectorscope;
    PolarSampleContainer polarSample;
    PolarLevelContainer polarLevel;
};
}

TEST_F (SoundFieldFeed, ProcessedMonoReachesEveryViewAsMono)
{
    juce::AudioBuffer<float> buffer (2, 480);
    for (int block = 0; block < 40; ++block)
    {
        for (int i = 0; i < 480; ++i)
        {
            // Both channels carry the same sine, 0.05 radians per sample. The phase continues
            // across blocks through `block * 480 + i`, giving 19200 samples in all.
            const auto s = 0.5f * std::sin (0.05f * (float) (block * 480 + i));
            buffer.setSample (0, i, s);
            buffer.setSample (1, i, s);
        }
        process (buffer);
    }

    EXPECT_GT (vectorscope.scope.getCorrelation(), 0.9f);
    EXPECT_GT (polarSample.polarSample.getCorrelation(), 0.9f);
    EXPECT_GT (polarLevel.polarLevel.getCorrelation(), 0.9f);
    // A sine of amplitude 0.5 must leave the smoothed left level above -30 dB.
    EXPECT_GT (polarLevel.polarLevel.getSmoothedDbLeft(), -30.0f);
}

TEST_F (SoundFieldFeed, ABlockWithoutChannelsStopsThePolarLevelView)
{
    // A buffer with no channels stops only the polar level view; the other two keep running.
    juce::AudioBuffer<float> none (0, 480);
    process (none);

    EXPECT_FALSE (polarLevel.polarLevel.isRunning());
    EXPECT_TRUE (vectorscope.scope.isRunning());
    EXPECT_TRUE (polarSample.polarSample.isRunning());
}
