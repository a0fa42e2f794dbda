#pragma once

#include "OutputSampleFormat.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

/** What one run of sorvane-render was asked to do. */
struct RenderOptions
{
    enum class Mode
    {
        render,
        saveStateOnly,
        listParameters,
        help
    };

    Mode mode = Mode::render;
    juce::String inputPath, outputPath;
    juce::String presetName;
    /** (ID, value text) pairs, applied in command-line order. */
    std::vector<std::pair<juce::String, juce::String>> settings;
    juce::String stateInPath, stateOutPath;
    int blockSize = 512;
    /** Unset: the best the output format offers. */
    std::optional<OutputSampleFormat> sampleFormat;
    bool force = false;
    bool quiet = false;
};

/** Parses the arguments that follow the program name.
    Throws UsageError, naming the fault, when they do not form a valid request.
*/
RenderOptions parseRenderArguments (const juce::StringArray& arguments);

/** The text that --help prints. */
juce::String renderUsageText();
