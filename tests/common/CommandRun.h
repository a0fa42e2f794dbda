#pragma once

#include <juce_core/juce_core.h>

/** One run of a command-line tool, as a user runs it: its exit status and
    everything it wrote to stdout and stderr. */
struct CommandRun
{
    int exitCode;
    juce::String output;

    static CommandRun of (const juce::String& program, const juce::StringArray& arguments)
    {
        juce::StringArray command { program };
        command.addArray (arguments);

        juce::ChildProcess process;
        if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return { -1, "could not start" };

        const auto output = process.readAllProcessOutput();
        process.waitForProcessToFinish (60000);
        return { (int) process.getExitCode(), output };
    }
};
