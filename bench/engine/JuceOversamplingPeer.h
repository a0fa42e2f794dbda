#pragma once

#include <memory>

/** The cross-mix built the way a JUCE developer would: 4x half-band FIR
    oversampling around two IIR biquads per channel, the same mix and wet/dry. */
class JuceOversamplingPeer
{
public:
    JuceOversamplingPeer (double sampleRate, int maximumBlockSize);
    ~JuceOversamplingPeer();

    void process (double* left, double* right, int frames);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
