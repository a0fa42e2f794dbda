/*
 * Entry point of sorvane-render: it parses the arguments, answers --help before any processor
 * exists, and builds the processor only for --list-params or the render. A UsageError becomes exit
 * status 2 (renderRefused) and any other std::exception becomes 1 (renderFailed).
 */
#include "ParameterListing.h"
#include "RenderCommand.h"
#include "UsageError.h"

#include <iostream>

int main (int argc, char* argv[])
{
    // The processor's parameter tree needs the message manager, though no window is shown.
    juce::ScopedJuceInitialiser_GUI juce;

    try
    {
        // argv[0] is the program name, so only the words after it are scanned.
        const auto options = parseRenderArguments (juce::StringArray (argv + 1, argc - 1));

        if (options.mode == RenderOptions::Mode::help)
        {
            std::cout << renderUsageText();
            return renderSucceeded;
        }

        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());

        if (options.mode == RenderOptions::Mode::listParameters)
        {
            std::cout << listParameters (*processor);
            return renderSucceeded;
        }

        return runRenderCommand (options, *processor);
    }
    catch (const UsageError& error)
    {
        std::cerr << "sorvane-render: " << error.what() << std::endl;
        return renderRefused;
    }
    catch (const std::exception& error)
    {
        std::cerr << "sorvane-render: " << error.what() << std::endl;
        return renderFailed;
    }
}
