/*
 * Turns the snapshot tool's command line into a SnapshotOptions, checking each value as it is read
 * and throwing UsageError on the first fault. CommandLineScan splits the arguments into named
 * options and positionals. Options are mapped onto fields first; then, unless help was asked for,
 * exactly two positionals must be present.
 */
#include "SnapshotOptions.h"

#include "CommandLineScan.h"
#include "UsageError.h"

namespace
{
[[noreturn]] void fail (const juce::String& message)
{
    throw UsageError (message.toStdString());
}

// Maps a --view name to the editor's toggle parameter ID; an unknown name throws, so the function
// never falls off its end.
juce::String viewParameterFor (const juce::String& view)
{
    const std::pair<const char*, const char*> views[] {
        { "vectorscope", "lissajousButton" },
        { "polar-sample", "polarSampleButton" },
        { "polar-level", "polarLevelButton" },
        { "spectrum", "spectrumButton" },
        { "settings", "settingsButton" },
        { "info", "infoButton" },
    };

    for (const auto& [name, parameter] : views)
        if (view == name)
            return parameter;

    fail ("--view takes vectorscope, polar-sample, polar-level, spectrum, settings or info, not \"" + view + "\"");
}

// Accepts WIDTHxHEIGHT, the x in either case, within 760..1400 by 650..900: "800x700" passes,
// "700x700" fails on width, and "800" fails because its height is empty.
juce::Point<int> parseSize (const juce::String& text)
{
    const auto width = text.upToFirstOccurrenceOf ("x", false, true);
    const auto height = text.fromFirstOccurrenceOf ("x", false, true);
    // At most five digits keeps getIntValue from overflowing; a sign or a space fails here.
    const auto isWhole = [] (const juce::String& s)
    { return s.isNotEmpty() && s.length() <= 5 && s.containsOnly ("0123456789"); };

    // Subtracting the minimum turns each range into 0..span for isPositiveAndNotGreaterThan: width
    // 760 gives 0 and passes, 1401 gives 641, over 640.
    if (! isWhole (width) || ! isWhole (height)
        || ! juce::isPositiveAndNotGreaterThan (width.getIntValue() - 760, 1400 - 760)
        || ! juce::isPositiveAndNotGreaterThan (height.getIntValue() - 650, 900 - 650))
        fail ("--size needs WIDTHxHEIGHT from 760x650 to 1400x900, not \"" + text + "\"");

    return { width.getIntValue(), height.getIntValue() };
}

double parseSeconds (const juce::String& text)
{
    const auto trimmed = text.trim();

    // Digits with at most one point, so negative, signed or exponent forms are refused; "2.5" and
    // ".5" pass, "1.2.3" fails.
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789.") || trimmed.indexOfChar ('.') != trimmed.lastIndexOfChar ('.'))
        fail ("--at needs a time in seconds, 0 or more, not \"" + text + "\"");

    return trimmed.getDoubleValue();
}
} // namespace

SnapshotOptions parseSnapshotArguments (const juce::StringArray& arguments)
{
    SnapshotOptions options;
    const auto scan = CommandLineScan::of (arguments,
                                           { "--view", "--size", "--preset", "--set", "--at" },
                                           { "--force", "--help", "-h" });

    // A later --view, --size, --preset or --at overwrites an earlier one, while every --set is
    // appended in turn.
    for (const auto& [name, value] : scan.options)
    {
        if (name == "--help" || name == "-h")
            options.help = true;
        else if (name == "--force")
            options.force = true;
        else if (name == "--view")
            options.viewParameter = viewParameterFor (value);
        else if (name == "--size")
            options.size = parseSize (value);
        else if (name == "--preset")
            options.presetName = value;
        else if (name == "--set")
            options.settings.push_back (ParameterOptions::parseSetting (value));
        else if (name == "--at")
            options.atSeconds = parseSeconds (value);
    }

    if (options.help)
        return options;

    if (scan.positional.size() != 2)
        fail ("expected an input file and an output picture (sorvane-snapshot IN.wav OUT.png [options]; --help shows them)");

    options.inputPath = scan.positional[0];
    options.outputPath = scan.positional[1];

    // Case-insensitive, so "OUT.PNG" passes; whether an existing file may be replaced is decided
    // later by checkOutputPath.
    if (! options.outputPath.endsWithIgnoreCase (".png"))
        fail ("the picture is written as PNG: its name must end in .png, not \"" + options.outputPath + "\"");

    return options;
}

juce::String snapshotUsageText()
{
    return "Usage: sorvane-snapshot IN OUT.png [options]\n"
           "\n"
           "Plays an audio file through the Sorvane processor and draws its window, as it\n"
           "looks at the chosen time, into a PNG picture.\n"
           "\n"
           "  --view VIEW         vectorscope, polar-sample, polar-level, spectrum, settings or info\n"
           "  --size WxH          the window's size, from 760x650 to 1400x900\n"
           "  --preset NAME       start from a factory preset\n"
           "  --set ID=VALUE      set a parameter, as a number or as one of its own texts\n"
           "  --at SECONDS        how far into the file (default: its end)\n"
           "  --force             replace an existing picture\n"
           "  --help              show this text\n";
}
