/*
 * Checks that an open editor registers its four analysis views in the processor's displayFeed, and
 * that no slot keeps a view once the editor is destroyed. This must also hold while another thread
 * is calling processBlock.
 */
#include "EditorAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// The four slots, in the order matching the views the first test expects in them.
const DisplayFeed::Slot slots[] { DisplayFeed::Slot::vectorscope, DisplayFeed::Slot::polarSample, DisplayFeed::Slot::polarLevel, DisplayFeed::Slot::spectrum };

TEST (EditorLifetime, RegistersItsViewsAndClearsThemWhenItCloses)
{
    SorvanePluginAudioProcessor processor;

    {
        auto editor = openEditor (processor);
        // Each slot must hold the view inside its sound field container; the spectrum slot holds
        // the spectrum component itself.
        const AnalysisView* expected[] { &EditorAccess::vectorscope (*editor).scope, &EditorAccess::polarSample (*editor).polarSample, &EditorAccess::polarLevel (*editor).polarLevel, &EditorAccess::spectrum (*editor) };

        for (size_t i = 0; i < std::size (slots); ++i)
            EXPECT_EQ (processor.displayFeed.getView (slots[i]), expected[i]);
    }

    // After the editor's destructor has run, every slot is null.
    for (const auto slot : slots)
        EXPECT_EQ (processor.displayFeed.getView (slot), nullptr);

    // The analyser no longer listens: a change after closing reaches nothing.
    setPlain (processor, "fft_averaging", 5.0f);
}

TEST (EditorLifetime, OpensAndClosesWhileAudioRuns)
{
    SorvanePluginAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);

    std::atomic<bool> running { true };
    // The audio side: both channels filled with seeded noise between -0.5 and 0.5 and passed to
    // processBlock until running turns false.
    std::thread audio ([&processor, &running]
                       {
                           juce::AudioBuffer<float> buffer (2, 256);
                           juce::MidiBuffer midi;
                           juce::Random random (7);

                           while (running.load())
                           {
                               for (int c = 0; c < 2; ++c)
                                   for (int i = 0; i < buffer.getNumSamples(); ++i)
                                       buffer.setSample (c, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));

                               processor.processBlock (buffer, midi);
                           } });

    const char* views[] { "lissajousButton", "polarSampleButton", "polarLevelButton", "spectrumButton", "settingsButton", "infoButton" };

    for (int round = 0; round < 100; ++round)
    {
        // Earlier view parameters are not reset, so an editor may open with several of them at 1.
        setPlain (processor, views[round % 6], 1.0f);
        auto editor = openEditor (processor);
        // Drains the feed before and after the resize while the audio thread is still writing into
        // it.
        processor.displayFeed.drain();
        // Widths run from 760 to 1399 and heights from 650 to 899. Round 95 gives 760 + 25 = 785
        // by 650 + 35 = 685.
        editor->setSize (760 + (round * 7) % 640, 650 + (round * 3) % 250);
        processor.displayFeed.drain();
        juce::Timer::callPendingTimersSynchronously();
        (void) editor->createComponentSnapshot ({ 0, 0, 40, 40 });
    }

    running = false;
    audio.join();

    for (const auto slot : slots)
        EXPECT_EQ (processor.displayFeed.getView (slot), nullptr);
}
}
