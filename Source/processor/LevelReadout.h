#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

/** One level readout in dB: rises at once, falls linearly over the ramp
    length. The audio thread updates it; the value it publishes is an atomic
    that the editor may read from any thread. */
class LevelReadout
{
public:
    static constexpr float floorDb = -100.0f;

    /** Sets the fall time and jumps to the floor. Audio thread. */
    void reset (double sampleRate, double fallSeconds);

    /** Advances the fall by the block's length. Audio thread. */
    void skip (int numSamples);

    /** Shows a linear level: jumps when louder than the readout, otherwise
        falls towards it. Audio thread. */
    void update (double linearLevel);

    /** The published readout in dB, floorDb and up. Any thread. */
    float getCurrentValue() const noexcept { return published.load (std::memory_order_relaxed); }

private:
    void publish() noexcept { published.store (ballistics.getCurrentValue(), std::memory_order_relaxed); }

    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> ballistics { floorDb };
    std::atomic<float> published { floorDb };
};
