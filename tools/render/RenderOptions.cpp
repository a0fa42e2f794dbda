/*
 * Turns the argument words into RenderOptions. CommandLineScan splits them into options and
 * positional words, and the options are applied in command-line order, so the later of a repeated
 * single-value option wins. In render mode exactly two positional words are required, unless
 * --save-state with none asks for a state file only. Values are checked as they are read, so a bad
 * --block, --bits or --set throws a UsageError before anything else happens.
 */
#include "RenderOptions.h"

#include "CommandLineScan.h"
#include "ParameterOptions.h"
#include "UsageError.h"

namespace
{
constexpr int maximumBlockSize = 65536;

[[noreturn]] void fail (const juce::String& message)
{
    throw UsageError (message.toStdString());
}

int parseBlockSize (const juce::String& text)
{
    // The digit and length tests come before getIntValue, so signs, spaces and numbers too large
    // for an int are refused rather than parsed. E.g. "0512" passes as 512, while "100000" fails
    // the upper bound.
    if (! text.containsOnly ("0123456789") || text.isEmpty() || text.length() > 6
        || text.getIntValue() < 1 || text.getIntValue() > maximumBlockSize)
        fail ("--block needs a whole number of frames from 1 to " + juce::String (maximumBlockSize) + ", not \"" + text + "\"");

    return text.getIntValue();
}

OutputSampleFormat parseSampleFormat (const juce::String& text)
{
    if (text == "16")
        return OutputSampleFormat::int16;
    if (text == "24")
        return OutputSampleFormat::int24;
    if (text == "32f")
        return OutputSampleFormat::float32;

    // fail is [[noreturn]], so no value is needed after it.
    fail ("--bits takes 16, 24 or 32f, not \"" + text + "\"");
}

void checkPositionalCount (RenderOptions& options, const juce::StringArray& positional)
{
    // Exactly two positional words are input and output; with --save-state too, this is a full
    // render that also saves the state.
    if (positional.size() == 2)
    {
        options.inputPath = positional[0];
        options.outputPath = positional[1];
        return;
    }

    // With no positional words, --save-state turns the request into a state-only run with no
    // audio.
    if (positional.isEmpty() && options.stateOutPath.isNotEmpty())
    {
        options.mode = RenderOptions::Mode::saveStateOnly;
        return;
    }

    fail ("expected an input and an output file (sorvane-render IN OUT [options]; --help shows them)");
}
} // namespace

RenderOptions parseRenderArguments (const juce::StringArray& arguments)
{
    RenderOptions options;
    const auto scan = CommandLineScan::of (arguments,
                                           { "--preset", "--set", "--state", "--save-state", "--block", "--bits" },
                                           { "--force", "--quiet", "--list-params", "--help", "-h" });

    for (const auto& [name, value] : scan.options)
    {
        if (name == "--help" || name == "-h")
            options.mode = RenderOptions::Mode::help;
        else if (name == "--list-params")
            options.mode = options.mode == RenderOptions::Mode::help ? options.mode : RenderOptions::Mode::listParameters;
        else if (name == "--force")
            options.force = true;
        else if (name == "--quiet")
            options.quiet = true;
        else if (name == "--preset")
            options.presetName = value;
        else if (name == "--set")
            options.settings.push_back (ParameterOptions::parseSetting (value));
        else if (name == "--state")
            options.stateInPath = value;
        else if (name == "--save-state")
            options.stateOutPath = value;
        else if (name == "--block")
            options.blockSize = parseBlockSize (value);
        else if (name == "--bits")
            options.sampleFormat = parseSampleFormat (value);
    }

    // Help and listing need no files, so positional words are ignored in those modes.
    if (options.mode == RenderOptions::Mode::render)
        checkPositionalCount (options, scan.positional);

    return options;
}

juce::String renderUsageText()
{
    // The exit statuses listed here match the RenderExitStatus values.
    return "Usage: sorvane-render IN OUT [options]\n"
           "       sorvane-render --save-state FILE [--state FILE] [--preset NAME] [--set ID=VALUE]...\n"
           "       sorvane-render --list-params | --help\n"
           "\n"
           "Runs an audio file through the Sorvane processor at the file's own sample rate,\n"
           "in host-sized blocks, and writes the result in the format OUT's extension names.\n"
           "\n"
           "  --preset NAME       start from a factory preset\n"
           "  --set ID=VALUE      set a parameter, as a number or as one of its own texts\n"
           "                      (repeatable; applied after --state and --preset)\n"
           "  --state FILE        start from a state saved by the app (\"Save current state...\")\n"
           "  --save-state FILE   write the state after applying the options above\n"
           "  --block N           host block size in frames (default 512)\n"
           "  --bits 16|24|32f    output sample format (default 32f where the format has it, else 24)\n"
           "  --force             replace existing output files\n"
           "  --quiet             no progress bar and no summary\n"
           "  --list-params       list the parameters with range, default and texts\n"
           "  --help              show this text\n"
           "\n"
           "Exit status: 0 done, 1 failed while rendering, 2 bad request (nothing written),\n"
           "130 interrupted (nothing written).\n";
}
