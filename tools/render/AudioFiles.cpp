/*
 * Wraps a format manager loaded with the framework's basic formats. openInput checks an input file
 * step by step and returns its reader. For output, outputFormatFor picks the format from the
 * extension, bitDepthFor picks the depth for it, and createWriter opens the file with both. Faults
 * in the request throw UsageError through fail, while createWriter's own failures throw
 * std::runtime_error.
 */
#include "AudioFiles.h"

#include "UsageError.h"

namespace
{
constexpr int outputChannels = 2;

[[noreturn]] void fail (const juce::String& message)
{
    throw UsageError (message.toStdString());
}

/** Formats that can write 32 bits write them as float (WAV); AIFF's 32 bits would not be. */
bool writesFloat (juce::AudioFormat& format)
{
    return format.getPossibleBitDepths().contains (32);
}

int bitsOf (OutputSampleFormat sampleFormat)
{
    switch (sampleFormat)
    {
        case OutputSampleFormat::int16:
            return 16;
        case OutputSampleFormat::int24:
            return 24;
        case OutputSampleFormat::float32:
            return 32;
    }

    // Reached only for a value outside the three enumerators.
    return 32;
}
} // namespace

AudioFiles::AudioFiles()
{
    formats.registerBasicFormats();
}

std::unique_ptr<juce::AudioFormatReader> AudioFiles::openInput (const juce::File& file)
{
    const auto path = "input \"" + file.getFullPathName() + "\"";

    // Each check names its own fault, so a folder and a missing file give different messages.
    if (! file.existsAsFile())
        fail (path + (file.isDirectory() ? " is a folder" : " does not exist"));

    auto stream = file.createInputStream();

    if (stream == nullptr)
        fail (path + " cannot be read");

    // Null when no registered format recognises the stream's contents.
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (std::move (stream)));

    if (reader == nullptr)
        fail (path + " is not an audio file of a format we read (" + extensionList() + ")");

    if (reader->numChannels < 1 || reader->numChannels > 2)
        fail (path + " has " + juce::String (reader->numChannels) + " channels; only mono and stereo files can be processed");

    if (reader->sampleRate <= 0.0)
        fail (path + " has no valid sample rate");

    return reader;
}

juce::AudioFormat& AudioFiles::outputFormatFor (const juce::File& file)
{
    auto* format = formats.findFormatForFileExtension (file.getFileExtension());

    // Writers are always made with two channels, so a format that cannot do stereo is refused here
    // too.
    if (format == nullptr || ! format->canDoStereo())
        fail ("output \"" + file.getFullPathName() + "\" must end in one of " + extensionList());

    return *format;
}

int AudioFiles::bitDepthFor (juce::AudioFormat& format, std::optional<OutputSampleFormat> requested)
{
    if (! requested.has_value())
        return writesFloat (format) ? 32 : 24;

    const auto bits = bitsOf (*requested);

    // Asking for int16 where the format lists no 16 fails with "... cannot store --bits 16"; a
    // refused float32 reads "--bits 32f".
    if (! format.getPossibleBitDepths().contains (bits) || (bits == 32 && ! writesFloat (format)))
        fail (format.getFormatName() + " cannot store --bits " + (bits == 32 ? juce::String ("32f") : juce::String (bits)));

    return bits;
}

std::unique_ptr<juce::AudioFormatWriter> AudioFiles::createWriter (juce::AudioFormat& format,
                                                                   const juce::File& file,
                                                                   double sampleRate,
                                                                   int bitDepth)
{
    auto stream = std::make_unique<juce::FileOutputStream> (file);

    if (stream->failedToOpen())
        throw std::runtime_error (("cannot write \"" + file.getFullPathName() + "\": " + stream->getStatus().getErrorMessage()).toStdString());

    // No metadata and quality option 0.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (stream.get(), sampleRate, (unsigned int) outputChannels, bitDepth, {}, 0));

    // Ownership of the stream passes only once a writer exists; until then the unique_ptr still
    // holds it.
    if (writer == nullptr)
        throw std::runtime_error (("cannot write " + format.getFormatName() + " at " + juce::String (sampleRate) + " Hz").toStdString());

    stream.release(); // the writer owns it now
    return writer;
}

juce::String AudioFiles::extensionList()
{
    juce::StringArray extensions;

    for (auto* format : formats)
        extensions.addArray (format->getFileExtensions());

    // Duplicates are removed ignoring case, so an extension shared by several formats appears
    // once.
    extensions.removeDuplicates (true);
    return extensions.joinIntoString (", ");
}
