/*
 * Entry point of sorvane-snapshot: prints help or runs the snapshot, turning request faults into
 * status 2 and any other exception into status 1.
 */
#include "SnapshotCommand.h"
#include "UsageError.h"

#include <iostream>

int main (int argc, char* argv[])
{
    // Components, fonts and timers need the message manager, though no window is shown.
    juce::ScopedJuceInitialiser_GUI juce;

    try
    {
        // Skips argv[0], the program name.
        const auto options = parseSnapshotArguments (juce::StringArray (argv + 1, argc - 1));

        if (options.help)
        {
            std::cout << snapshotUsageText();
            return snapshotSucceeded;
        }

        return runSnapshotCommand (options);
    }
    catch (const UsageError& error)
    {
        std::cerr << "sorvane-snapshot: " << error.what() << std::endl;
        return snapshotRefused;
    }
    catch (const std::exception& error)
    {
        // Must follow the UsageError handler, which it would otherwise swallow.
        std::cerr << "sorvane-snapshot: " << error.what() << std::endl;
        return snapshotFailed;
    }
}
