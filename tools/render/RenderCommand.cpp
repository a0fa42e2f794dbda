/*
 * Carries out a parsed request in a fixed order. When rendering, the input is opened first; every
 * output path is checked next. The state file, preset and settings are applied after that, the
 * state is saved if asked, and only then is the audio rendered. The render writes into the
 * AtomicOutputFile's file and calls commit() to move it to the target only when the render was not
 * interrupted.
 */
#include "RenderCommand.h"

#include "AtomicOutputFile.h"
#include "AudioFiles.h"
#include "InterruptFlag.h"
#include "OutputPathCheck.h"
#include "ParameterOptions.h"
#include "ProgressBar.h"
#include "RenderLoop.h"
#include "RenderSummary.h"
#include "StateFile.h"

#include <iostream>

namespace
{
juce::File fileFromArgument (const juce::String& path)
{
    // Relative paths resolve against the working directory; an absolute path is used as given.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

/** State first, as the base; then the preset; then single settings on top. */
void applySettings (const RenderOptions& options, juce::AudioProcessor& processor)
{
    if (options.stateInPath.isNotEmpty())
        StateFile::load (processor, fileFromArgument (options.stateInPath));

    ParameterOptions::apply (processor, options.presetName, options.settings);
}

RenderExitStatus saveState (const RenderOptions& options, juce::AudioProcessor& processor)
{
    const auto target = fileFromArgument (options.stateOutPath);
    const auto blob = StateFile::capture (processor);

    // A processor that saves its parameters lazily would write stale values;
    // better to refuse than to hand back a state that is not what was asked.
    std::unique_ptr<juce::AudioProcessor> fresh (createPluginFilter());

    if (! StateFile::reproducesParameters (processor, *fresh, blob))
    {
        std::cerr << "sorvane-render: the processor's saved state does not hold the settings just made; not saved\n";
        return renderFailed;
    }

    if (! writeFileAtomically (target, blob))
    {
        std::cerr << "sorvane-render: cannot write state file \"" << target.getFullPathName() << "\"\n";
        return renderFailed;
    }

    return renderSucceeded;
}

RenderExitStatus render (const RenderOptions& options,
                         juce::AudioProcessor& processor,
                         AudioFiles& files,
                         juce::AudioFormatReader& reader,
                         juce::AudioFormat& format,
                         int bitDepth)
{
    const auto target = fileFromArgument (options.outputPath);
    AtomicOutputFile output (target);
    RenderResult result;
    const auto started = juce::Time::getMillisecondCounterHiRes();

    {
        auto writer = files.createWriter (format, output.getFile(), reader.sampleRate, bitDepth);
        ProgressBar bar (stderr);
        // With --quiet the bar is never updated, so it never draws and its destructor prints
        // nothing.
        const auto progress = [&bar, quiet = options.quiet] (juce::int64 done, juce::int64 total)
        {
            if (! quiet)
                bar.update (done, total);
        };

        // The bar and the writer are destroyed at the closing brace, so the bar clears its line
        // before any message below is printed.
        result = renderFile (processor, reader, *writer, options.blockSize, progress, interruptFlag());
    } // the writer finishes the file here

    if (result.cancelled)
    {
        std::cerr << "sorvane-render: interrupted; nothing written\n";
        return renderInterrupted;
    }

    if (! output.commit())
    {
        std::cerr << "sorvane-render: cannot move the result to \"" << target.getFullPathName() << "\"\n";
        return renderFailed;
    }

    if (! options.quiet)
    {
        const auto elapsed = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
        std::cout << summaryLine (result.frames, reader.sampleRate, elapsed, result.peak) << std::endl;
    }

    return renderSucceeded;
}
} // namespace

RenderExitStatus runRenderCommand (const RenderOptions& options, juce::AudioProcessor& processor)
{
    // From here on an interrupt stops the work between blocks, so the clean-up runs.
    watchInterrupts();

    // Only render and saveStateOnly reach here, because main answers help and listParameters
    // itself.
    const auto rendering = options.mode == RenderOptions::Mode::render;
    AudioFiles files;
    std::unique_ptr<juce::AudioFormatReader> reader;
    juce::AudioFormat* format = nullptr;
    int bitDepth = 0;

    // Every check comes before the first write.
    if (rendering)
    {
        const auto input = fileFromArgument (options.inputPath);
        const auto output = fileFromArgument (options.outputPath);
        reader = files.openInput (input);
        checkOutputPath (output, input, options.force);
        // The output format comes from OUT's extension, and bitDepthFor turns --bits into the
        // depth that format will use.
        format = &files.outputFormatFor (output);
        bitDepth = AudioFiles::bitDepthFor (*format, options.sampleFormat);
    }

    if (options.stateOutPath.isNotEmpty())
    {
        const auto stateOut = fileFromArgument (options.stateOutPath);

        // The state file may not overwrite the input, the audio output or the state it loads.
        // Empty paths are skipped, such as the missing OUT in a state-only run or an absent
        // --state.
        for (const auto& other : { options.inputPath, options.outputPath, options.stateInPath })
            if (other.isNotEmpty())
                checkOutputPath (stateOut, fileFromArgument (other), options.force);
    }

    // Settings are applied only after every path check has passed. An unknown ID or value still
    // throws a UsageError here, before anything is written.
    applySettings (options, processor);

    // The state is saved before rendering, so it records the settings the render uses, and a
    // failed save stops the render.
    if (options.stateOutPath.isNotEmpty())
        if (const auto status = saveState (options, processor); status != renderSucceeded)
            return status;

    if (! rendering)
        return renderSucceeded;

    return render (options, processor, files, *reader, *format, bitDepth);
}
