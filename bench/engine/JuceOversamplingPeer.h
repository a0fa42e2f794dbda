#pragma once

#include <array>
#include <cstddef>
#include <memory>

/** The engine's work built the way a JUCE developer would: juce::dsp::Oversampling
    (half-band FIR stages, no fractional delay for integer latency) around
    juce::dsp::IIR biquads, then the same cross-mix, mid/side and wet/dry, and
    the input and output gains. No level regulation, as in the engine runs it
    is compared with. */
class JuceOversamplingPeer
{
public:
    struct Settings
    {
        std::size_t factor; // 4, 2 or 1, as the engine picks for the rate
        std::array<double, 6> shelf, lowpass; // b0, b1, b2, a0, a1, a2
        double inputGain, direct, cross, focus, width, wet, dry, outputGain;
    };

    JuceOversamplingPeer (const Settings& settings, int maximumBlockSize);
    ~JuceOversamplingPeer();

    void process (double* left, double* right, int frames);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
