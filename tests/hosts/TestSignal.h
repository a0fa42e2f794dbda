#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Stereo test material: different noise and tones on each channel between
    two stretches of silence. Noise makes the cross-correlation peak
    unambiguous; the silence covers the blocks a JACK player drops at its
    start and end.
*/
juce::AudioBuffer<float> makeTestSignal (double sampleRate, double seconds, double silenceSeconds);
