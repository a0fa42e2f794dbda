#pragma once

#include "ParameterOptions.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** What one run of sorvane-snapshot was asked to do. */
struct SnapshotOptions
{
    juce::String inputPath, outputPath;
    /** The view parameter to switch on ("lissajousButton", ...); empty keeps the saved view. */
    juce::String viewParameter;
    std::optional<juce::Point<int>> size;
    juce::String presetName;
    std::vector<ParameterOptions::Setting> settings;
    /** Unset: the end of the file. */
    std::optional<double> atSeconds;
    bool force = false;
    bool help = false;
};

/** Parses the arguments that follow the program name; throws UsageError
    naming the fault when they do not form a valid request. */
SnapshotOptions parseSnapshotArguments (const juce::StringArray& arguments);

/** The text that --help prints. */
juce::String snapshotUsageText();
