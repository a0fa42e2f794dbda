/*
 * Reads a whole audio file into a float buffer and writes a buffer as 32-bit WAV, turning every
 * failure into std::runtime_error. read tries each basic format the manager registers and can also
 * report the file's sample rate. write replaces any existing file.
 */
#include "WavFiles.h"

namespace WavFiles
{
juce::AudioBuffer<float> read (const juce::File& file, double* sampleRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        throw std::runtime_error ("cannot read " + file.getFullPathName().toStdString());

    // The buffer takes the reader's channel count and length, so it holds the whole file in one
    // read.
    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);

    if (sampleRate != nullptr)
        *sampleRate = reader->sampleRate;

    return audio;
}

void write (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // The file is deleted first because the output stream appends to an existing file.
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), 32, {}, 0));

    if (writer == nullptr)
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

    // Once created, the writer owns the stream. If creation fails, the unique_ptr still owns the
    // stream and frees it on the throw.
    stream.release(); // owned by the writer
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}
} // namespace WavFiles
