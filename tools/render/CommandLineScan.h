#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** A tool's arguments split into options and positional words, the way
    sorvane-render and sorvane-snapshot both read them: "--name value" or
    "--name=value" for an option that takes a value, a bare "--name" for one
    that takes none, and "--" ending the options. */
struct CommandLineScan
{
    struct Option
    {
        juce::String name;
        juce::String value;
    };

    std::vector<Option> options; // in command-line order
    juce::StringArray positional;

    /** Throws UsageError for an unknown option, a value given to an option
        that takes none, or an option left without its value. */
    static CommandLineScan of (const juce::StringArray& arguments,
                               const juce::StringArray& optionsWithValue,
                               const juce::StringArray& optionsWithoutValue);
};
