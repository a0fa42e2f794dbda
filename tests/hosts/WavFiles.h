#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Whole-file WAV reading and 32-bit float writing for the host checks. */
namespace WavFiles
{
/** The file's audio, or throws std::runtime_error. */
juce::AudioBuffer<float> read (const juce::File& file, double* sampleRate = nullptr);

/** Writes 32-bit float WAV, or throws std::runtime_error. */
void write (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate);
} // namespace WavFiles
