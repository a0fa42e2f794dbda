/*
 * A test helper that wraps an FFTComponent, feeds it stereo sample pairs produced by a callable,
 * and reads back its display levels. The constructor sets the rate, then the size, then the three
 * smoothing parameters, and enables the analyser last. feedFrames pulls pairs from the signal by a
 * running sample index, so a signal continues without a jump from one call to the next. fftSize
 * and pointNear work out their values from the length of the mid channel's level vector. The
 * Signals namespace builds such callables: a sine, seeded noise, a square wave with the right
 * channel inverted, and silence.
 */
#pragma once

#include "displays/FFTComponent.h"
#include "displays/SpectrumChannels.h"
#include "displays/SpectrumDisplayMap.h"

#include <cmath>
#include <functional>

/** An analyser as the editor sets it up, with the quickest smoothing so that
    its curves settle within a few frames, fed with sample pairs. */
struct SpectrumFeed
{
    explicit SpectrumFeed (int fftSize = 2048, double rate = 48000.0)
    {
        spectrum.setSampleRate (rate);
        spectrum.setFftSize (fftSize);

        /* In SpectrumSmoothing's tables a value of 1.0 is the first entry of each, for example
           0.02 s averaging, 1 ms attack and 10 ms release. */
        for (const auto* id : { "fft_averaging", "fft_attack", "fft_release" })
            spectrum.parameterChanged (id, 1.0f);

        spectrum.setEnabled (true);
    }

    using Signal = std::function<std::pair<float, float> (int sampleIndex)>;

    /** Whole frames of the current size. */
    void feedFrames (int numFrames, const Signal& signal)
    {
        /* The hop comes from the current size, read back through the level count, so numFrames *
           hop new samples are pushed each call. */
        const auto hop = SpectrumFrameSize::forOrder (SpectrumFrameSize::orderOf (fftSize())).hopSize();

        for (auto i = 0; i < numFrames * hop; ++i)
        {
            /* The post-increment carries the index across calls; feeding 10 frames and then 1
               continues a sine's phase where it stopped. */
            const auto [left, right] = signal (sampleIndex++);
            spectrum.pushSample (left, right);
        }
    }

    /* Each call copies the whole level vector, and fftSize and pointNear call it again, so they
       pay for a copy too. */
    std::vector<float> levels (int channel) const
    {
        std::vector<float> copy;
        spectrum.copyDisplayLevels (channel, copy);
        return copy;
    }

    /* This relies on there being half as many display points as the FFT size; 1024 points give
       2048. */
    int fftSize() const { return 2 * (int) levels (SpectrumAnalysis::mid).size(); }

    /** The display point whose frequency is nearest to hz. */
    int pointNear (double hz) const
    {
        const auto numPoints = fftSize() / 2;
        /* The points span three decades from 20 Hz on a log scale. With 1024 points, 200 Hz gives
           1024 * log10(10) / 3 = 341.3, rounded to 341; 20 Hz gives 0. */
        return (int) std::lround (numPoints * std::log10 (hz / 20.0) / 3.0);
    }

    FFTComponent spectrum;
    int sampleIndex = 0;
};

namespace Signals
{
inline SpectrumFeed::Signal sine (double hz, double sampleRate, float leftGain, float rightGain)
{
    return [=] (int n)
    {
        /* The phase comes from the absolute sample index, and the one value is scaled by each
           channel's own gain. */
        const auto x = (float) std::sin (2.0 * juce::MathConstants<double>::pi * hz * n / sampleRate);
        return std::pair { leftGain * x, rightGain * x };
    };
}

inline SpectrumFeed::Signal noise (float leftGain, float rightGain, bool sameInBoth = false)
{
    /* The generator sits behind a shared_ptr, so the non-mutable lambda can still advance it, and
       every copy of the std::function draws from one sequence. The fixed seed makes runs
       repeatable. */
    return [=, random = std::make_shared<juce::Random> (1234)] (int)
    {
        const auto left = 2.0f * random->nextFloat() - 1.0f;
        /* With sameInBoth the left draw is reused, so both channels differ only by their gains. */
        const auto right = sameInBoth ? left : 2.0f * random->nextFloat() - 1.0f;
        return std::pair { leftGain * left, rightGain * right };
    };
}

inline SpectrumFeed::Signal square (double hz, double sampleRate)
{
    return [=] (int n)
    {
        const auto x = std::sin (2.0 * juce::MathConstants<double>::pi * hz * n / sampleRate) >= 0.0 ? 1.0f : -1.0f;
        /* Each sample is +1 where the sine is at or above zero and -1 otherwise, and the right
           channel always has the opposite sign. */
        return std::pair { x, -x };
    };
}

inline SpectrumFeed::Signal silence()
{
    return [] (int)
    { return std::pair { 0.0f, 0.0f }; };
}
}
