#include "ProcessorFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace ProcessorFixture;

struct RateCase
{
    double rate;
    int latency;
};

std::string rateName (const ::testing::TestParamInfo<RateCase>& info) { return std::to_string (static_cast<int> (info.param.rate)) + "Hz"; }

constexpr int impulseAt = 100;
constexpr int blockSize = 64;

enum class Route
{
    processed,
    bypassParameter,
    hostBypass
};

/** An impulse at impulseAt, run in blocks through the processor by one route. */
juce::AudioBuffer<float> impulseResponse (SorvanePluginAudioProcessor& processor, Route route, int length)
{
    setPlain (processor, "bypass", route == Route::bypassParameter ? 1.0f : 0.0f);

    juce::AudioBuffer<float> signal (2, length);
    signal.clear();
    signal.setSample (0, impulseAt, 0.5f);
    signal.setSample (1, impulseAt, 0.5f);

    juce::MidiBuffer midi;
    for (int start = 0; start < length; start += blockSize)
    {
        juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, std::min (blockSize, length - start));
        if (route == Route::hostBypass)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);
    }
    return signal;
}

int loudestFrame (const juce::AudioBuffer<float>& buffer)
{
    int loudest = 0;
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        if (std::abs (buffer.getSample (0, i)) > std::abs (buffer.getSample (0, loudest)))
            loudest = i;
    return loudest;
}

/** Hosts that compensate latency need the converters' true delay, and
    bypass (the processor's parameter, or the host's own button) must keep
    the signal where it is in time. */
struct Latency : ::testing::TestWithParam<RateCase>
{
};

TEST_P (Latency, IsReportedAndKeptByEveryBypass)
{
    const auto [rate, latency] = GetParam();
    SorvanePluginAudioProcessor processor;
    processor.prepareToPlay (rate, blockSize);
    EXPECT_EQ (processor.getLatencySamples(), latency);

    const int length = 4 * blockSize;
    const auto processed = impulseResponse (processor, Route::processed, length);
    EXPECT_EQ (loudestFrame (processed), impulseAt + latency);

    for (auto route : { Route::bypassParameter, Route::hostBypass })
    {
        SCOPED_TRACE (route == Route::hostBypass ? "host bypass" : "bypass parameter");
        processor.prepareToPlay (rate, blockSize);
        const auto bypassed = impulseResponse (processor, route, length);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < length; ++i)
                ASSERT_EQ (bypassed.getSample (channel, i), i == impulseAt + latency ? 0.5f : 0.0f) << channel << ", " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (HostRates,
                          Latency,
                          ::testing::Values (RateCase { 44100.0, 35 }, RateCase { 48000.0, 35 }, RateCase { 88200.0, 13 }, RateCase { 96000.0, 13 }, RateCase { 176400.0, 0 }, RateCase { 192000.0, 0 }),
                          rateName);

/** Switching bypass on and off between blocks, by the parameter and by the
    host: the tone stays in step on both sides of every switch. */
TEST (HostBypass, SwitchingKeepsTheSignalInStep)
{
    SorvanePluginAudioProcessor processor;
    processor.prepareToPlay (48000.0, blockSize);
    setPlain (processor, "wetdry", 0.0f); // dry: the processed path is the delayed input too
    setPlain (processor, "Regulate", 0.0f);

    constexpr int cycle = 8;
    const int length = 6 * cycle * blockSize;
    juce::AudioBuffer<float> signal (2, length);
    for (int i = 0; i < length; ++i)
        for (int channel = 0; channel < 2; ++channel)
            signal.setSample (channel, i, 0.25f * std::sin (0.01f * static_cast<float> (i)));
    const auto input = signal;

    // In each cycle: a block bypassed by the host, one by the parameter, six processed.
    juce::MidiBuffer midi;
    for (int block = 0; block < length / blockSize; ++block)
    {
        juce::AudioBuffer<float> view (signal.getArrayOfWritePointers(), 2, block * blockSize, blockSize);
        const int phase = block % cycle;
        setPlain (processor, "bypass", phase == 1 ? 1.0f : 0.0f);
        if (phase == 0)
            processor.processBlockBypassed (view, midi);
        else
            processor.processBlock (view, midi);
    }

    // Dry and processed differ by the trim (0.6 dB) and the converters'
    // ripple; a jump of 35 frames on the slow tone would be 0.09. The
    // converters resume from the state they had when bypass began, so the
    // first two blocks after a bypass are left out.
    const int latency = processor.getLatencySamples();
    float largestDifference = 0.0f;
    for (int i = cycle * blockSize; i < length; ++i)
        if (const int phase = (i / blockSize) % cycle; phase != 2 && phase != 3)
            largestDifference = std::max (largestDifference, std::abs (signal.getSample (0, i) - input.getSample (0, i - latency)));
    EXPECT_LT (largestDifference, 0.04f);
}
}
