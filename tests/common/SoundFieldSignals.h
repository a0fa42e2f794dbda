#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

/** Sample pairs to feed the sound-field views with, as the display feed
    would deliver them (every tenth frame of 48 kHz audio). */
namespace SoundFieldSignals
{
struct Pair
{
    float left, right;
};

/** A tone of the given amplitude in both channels, scaled per channel:
    (1, 1) is mono, (1, 0) left only, (1, -1) opposite polarity. */
inline Pair tone (int index, float amplitude, float leftGain, float rightGain)
{
    const auto s = amplitude * std::sin (0.37f * (float) index);
    return { s * leftGain, s * rightGain };
}

/** Something like a mix: a strong, slowly swelling centre with a quieter,
    partly independent side, so that the cloud is tall and ragged. */
class MusicLike
{
public:
    explicit MusicLike (juce::int64 seed = 1234)
        : random (seed)
    {
    }

    Pair next()
    {
        phase += 0.05f;
        const auto swell = 0.55f + 0.35f * std::sin (0.013f * phase);
        mid = 0.7f * mid + 0.3f * noise();
        side = 0.8f * side + 0.2f * noise();
        const auto m = swell * (0.8f * std::sin (phase * 7.1f) + 1.2f * mid);
        const auto s = swell * 0.6f * side;
        return { m + s, m - s };
    }

private:
    float noise() { return 2.0f * random.nextFloat() - 1.0f; }

    juce::Random random;
    float phase = 0.0f, mid = 0.0f, side = 0.0f;
};
}
