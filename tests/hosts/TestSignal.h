#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Stereo test material: leading silence, then different noise and tones on
    each channel. Noise makes the cross-correlation peak unambiguous; the
    silence covers the blocks a JACK player drops at its start.
*/
juce::AudioBuffer<float> makeTestSignal (double sampleRate, double seconds, double leadingSilenceSeconds);
