#include "SnapshotCommand.h"

#include "AtomicOutputFile.h"
#include "AudioFiles.h"
#include "OutputPathCheck.h"
#include "UsageError.h"
#include "displays/HorizontalMeter.h"
#include "displays/PolarLevelComponent.h"
#include "displays/VectorscopeComponent.h"
#include "processor/SorvanePluginPluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <iostream>
#include <optional>

namespace
{
constexpr int blockSize = 512;

// The analysis views smooth over a second or so: the last stretch before the
// picture plays at the pace of a real device, with their timers running.
constexpr double settleSeconds = 1.0;

juce::File fileFromArgument (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

// Without a message loop the framework's timer thread never starts, so the
// level meters, the vectorscope and the polar level view, which move on their
// timers, are moved on here once a frame.
void advanceFrames (juce::Component& component)
{
    if (auto* meter = dynamic_cast<Gui::HorizontalMeter*> (&component))
        meter->advanceFrame();

    if (auto* scope = dynamic_cast<VectorscopeComponent*> (&component); scope != nullptr && scope->isRunning())
        scope->advanceFrame();

    if (auto* level = dynamic_cast<PolarLevelComponent*> (&component); level != nullptr && level->isRunning())
        level->nextFrame();

    for (auto* child : component.getChildren())
        advanceFrames (*child);
}

void setPlain (juce::AudioProcessor& processor, const juce::String& id, float value)
{
    for (auto* parameter : processor.getParameters())
        if (auto* withId = dynamic_cast<juce::RangedAudioParameter*> (parameter); withId != nullptr && withId->paramID == id)
            withId->setValueNotifyingHost (withId->convertTo0to1 (value));
}

void chooseWindow (juce::AudioProcessor& processor, const SnapshotOptions& options)
{
    if (options.viewParameter.isNotEmpty())
        for (const auto* id : { "lissajousButton", "polarSampleButton", "polarLevelButton", "spectrumButton", "settingsButton", "infoButton" })
            setPlain (processor, id, options.viewParameter == id ? 1.0f : 0.0f);

    if (options.size.has_value())
    {
        setPlain (processor, "windowWidth", (float) options.size->x);
        setPlain (processor, "windowHeight", (float) options.size->y);
    }
}

/** Plays the file's first `frames` frames, stereo (a mono file on both sides),
    moving the meters and the views on and drawing the window about
    sixty times a second while it settles, as a shown window would. */
void play (juce::AudioProcessor& processor, juce::AudioProcessorEditor& editor, juce::AudioFormatReader& reader, juce::int64 frames)
{
    constexpr double frameMs = 1000.0 / 60.0;
    std::optional<double> settleStartMs;
    double nextFrameMs = 0.0;

    const auto rate = reader.sampleRate;
    const auto settleFrom = juce::jmax ((juce::int64) 0, frames - (juce::int64) (settleSeconds * rate));
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (juce::int64 position = 0; position < frames; position += blockSize)
    {
        const auto length = (int) juce::jmin ((juce::int64) blockSize, frames - position);
        buffer.setSize (2, length, false, false, true);
        reader.read (&buffer, 0, length, position, true, true);

        if (reader.numChannels == 1)
            buffer.copyFrom (1, 0, buffer, 0, 0, length);

        processor.processBlock (buffer, midi);

        // The views take what the block left for them, as the app's timer would hand it over.
        if (auto* sorvane = dynamic_cast<SorvanePluginAudioProcessor*> (&processor))
            sorvane->displayFeed.drain();

        if (position >= settleFrom)
        {
            if (! settleStartMs.has_value())
                settleStartMs = nextFrameMs = juce::Time::getMillisecondCounterHiRes();

            // Paced by the clock, as a device would be.
            const auto dueMs = *settleStartMs + 1000.0 * (double) (position + length - settleFrom) / rate;
            const auto waitMs = dueMs - juce::Time::getMillisecondCounterHiRes();

            if (waitMs > 0.0)
                juce::Thread::sleep (juce::roundToInt (waitMs));
            juce::Timer::callPendingTimersSynchronously();

            if (juce::Time::getMillisecondCounterHiRes() >= nextFrameMs)
            {
                advanceFrames (editor);
                editor.createComponentSnapshot (editor.getLocalBounds());
                nextFrameMs += frameMs;
            }
        }
    }

    juce::Timer::callPendingTimersSynchronously();
}

juce::MemoryBlock pngOf (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}
} // namespace

SnapshotExitStatus runSnapshotCommand (const SnapshotOptions& options)
{
    const auto input = fileFromArgument (options.inputPath);
    const auto output = fileFromArgument (options.outputPath);

    AudioFiles files;
    const auto reader = files.openInput (input);
    checkOutputPath (output, input, options.force);

    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    ParameterOptions::apply (*processor, options.presetName, options.settings);
    chooseWindow (*processor, options);

    const auto fileSeconds = (double) reader->lengthInSamples / reader->sampleRate;
    const auto atSeconds = options.atSeconds.value_or (fileSeconds);

    if (atSeconds > fileSeconds)
        throw UsageError (("--at " + juce::String (atSeconds) + " is past the end of the file (" + juce::String (fileSeconds, 3) + " s)").toStdString());

    processor->setRateAndBufferSizeDetails (reader->sampleRate, blockSize);
    processor->prepareToPlay (reader->sampleRate, blockSize);

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditorIfNeeded());

    if (editor == nullptr)
    {
        std::cerr << "sorvane-snapshot: the processor has no window\n";
        return snapshotFailed;
    }

    play (*processor, *editor, *reader, juce::roundToInt (atSeconds * reader->sampleRate));
    const auto picture = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    editor.reset();
    processor->releaseResources();

    if (! writeFileAtomically (output, pngOf (picture)))
    {
        std::cerr << "sorvane-snapshot: cannot write \"" << output.getFullPathName() << "\"\n";
        return snapshotFailed;
    }

    return snapshotSucceeded;
}
