/*
 * A stress test: a producer thread pushes random stereo samples without pause, while the main
 * thread changes the FFT size, window, release time, sample rate and enabled state and paints
 * after each change. Once the producer has stopped and been joined, every channel's display levels
 * must lie between -100 and 0 dB.
 */
#include "ImageProbe.h"
#include "SpectrumFeed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Samples may come from another thread than the one that paints and changes
// the settings; the analyser's locks keep the two apart.
TEST (SpectrumThreads, SamplesFromAnotherThreadWhileTheViewChanges)
{
    SpectrumFeed feed;
    auto& spectrum = feed.spectrum;
    spectrum.setSize (493, 303);
    for (auto& button : spectrum.channelButtons)
        button.setToggleState (true, juce::dontSendNotification);

    std::atomic<bool> running { true };
    // The values lie in [-0.5, 0.5) from a seeded generator, and the loop runs until the main
    // thread clears the flag.
    std::thread producer ([&spectrum, &running]
                          {
        juce::Random random (7);
        while (running.load())
            spectrum.pushSample (random.nextFloat() - 0.5f, random.nextFloat() - 0.5f); });

    const int sizes[] { 1024, 4096, 2048, 16384, 8192 };
    for (auto round = 0; round < 30; ++round)
    {
        // The size cycles through five values, the window type through 0 to 8 and the release
        // value through 1 to 11.
        spectrum.setFftSize (sizes[round % 5]);
        spectrum.setWindowType (round % 9);
        spectrum.parameterChanged ("fft_release", (float) (round % 11 + 1));
        spectrum.setSampleRate (round % 2 == 0 ? 44100.0 : 48000.0);
        // In rounds 6, 13, 20 and 27 the analyser is enabled or disabled by whether the round is
        // even, and the next line always enables it again.
        if (round % 7 == 6)
            spectrum.setEnabled (round % 2 == 0);
        spectrum.setEnabled (true);
        ImageProbe::snapshot (spectrum);
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }

    // The flag is cleared and the thread joined before the levels are read, so no push runs
    // alongside the checks.
    running = false;
    producer.join();

    for (int channel = 0; channel < SpectrumAnalysis::numChannels; ++channel)
    {
        const auto levels = feed.levels (channel);
        const auto [lowest, highest] = std::minmax_element (levels.begin(), levels.end());
        EXPECT_GE (*lowest, -100.0f);
        EXPECT_LE (*highest, 0.0f);
    }
}
