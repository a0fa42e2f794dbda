/*
 * Sorts command-line arguments into positional values and name-value option pairs, keeping their
 * order. Each option is checked against the two allowed lists, and any fault throws UsageError.
 */
#include "CommandLineScan.h"

#include "UsageError.h"

#include <optional>
#include <utility>

namespace
{
[[noreturn]] void fail (const juce::String& message)
{
    throw UsageError (message.toStdString());
}

std::pair<juce::String, std::optional<juce::String>> splitInlineValue (const juce::String& argument)
{
    // Only long options split, at the first '=': "--bits=24" gives ("--bits", "24") and "--a=b=c"
    // gives ("--a", "b=c").
    if (argument.startsWith ("--") && argument.containsChar ('='))
        return { argument.upToFirstOccurrenceOf ("=", false, false), argument.fromFirstOccurrenceOf ("=", false, false) };

    return { argument, std::nullopt };
}
} // namespace

CommandLineScan CommandLineScan::of (const juce::StringArray& arguments,
                                     const juce::StringArray& optionsWithValue,
                                     const juce::StringArray& optionsWithoutValue)
{
    CommandLineScan scan;
    bool optionsEnded = false;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto [name, inlineValue] = splitInlineValue (arguments[i]);

        // The original argument is kept whole; a lone "-" is positional.
        if (optionsEnded || ! name.startsWith ("-") || name == "-")
        {
            scan.positional.add (arguments[i]);
            continue;
        }

        if (name == "--")
        {
            if (inlineValue.has_value())
                fail ("-- takes no value");

            optionsEnded = true;
            continue;
        }

        const auto takesValue = optionsWithValue.contains (name);

        if (! takesValue && ! optionsWithoutValue.contains (name))
            fail ("unknown option \"" + name + "\" (--help lists the options)");

        if (! takesValue && inlineValue.has_value())
            fail (name + " takes no value");

        juce::String value;

        if (takesValue)
        {
            if (inlineValue.has_value())
                value = *inlineValue;
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                fail (name + " needs a value");
        }

        // Options without a value get an empty string; repeated options stay as separate entries.
        scan.options.push_back ({ name, value });
    }

    return scan;
}
