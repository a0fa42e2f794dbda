#pragma once

#include "OutputSampleFormat.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

/** Opens input files and makes output writers with the framework's basic
    formats; the output's format is the one its extension names.
    Faults in the request throw UsageError.
*/
class AudioFiles
{
public:
    AudioFiles();

    /** A reader for a mono or stereo file of a format we read. */
    std::unique_ptr<juce::AudioFormatReader> openInput (const juce::File& file);

    /** The format that writes files with this name's extension. */
    juce::AudioFormat& outputFormatFor (const juce::File& file);

    /** The bit depth to write: the requested one if the format has it, else
        32-bit float where it has that, else 24.
    */
    static int bitDepthFor (juce::AudioFormat& format, std::optional<OutputSampleFormat> requested);

    /** A stereo writer into `file`; throws std::runtime_error when it cannot be opened. */
    static std::unique_ptr<juce::AudioFormatWriter> createWriter (juce::AudioFormat& format,
                                                                  const juce::File& file,
                                                                  double sampleRate,
                                                                  int bitDepth);

private:
    juce::String extensionList();

    juce::AudioFormatManager formats;
};
