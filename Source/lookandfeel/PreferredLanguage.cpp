/*
 * Finds the user's preferred language from the locale environment variables and picks a sans-serif
 * typeface for Chinese or Japanese; the environment reader and the installed-font check are passed
 * in, so either can be swapped.
 */
#include "PreferredLanguage.h"

#include <cstdlib>

namespace PreferredLanguage
{
namespace
{
    juce::String languageOfEntry (const juce::String& entry)
    {
        // Drops encoding and modifier: "de_DE.UTF-8@euro" gives "de_DE".
        const auto language = entry.upToFirstOccurrenceOf (".", false, false)
                                  .upToFirstOccurrenceOf ("@", false, false)
                                  .trim();

        if (language == "C" || language == "POSIX")
            return {};

        return language;
    }
}

juce::String first (const Environment& environment)
{
    for (const auto* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
    {
        // Only the first colon-separated entry counts; an empty, "C" or "POSIX" entry moves on to
        // the next variable.
        const auto language = languageOfEntry (environment (variable).upToFirstOccurrenceOf (":", false, false));

        if (language.isNotEmpty())
            return language;
    }

    return {};
}

juce::String first()
{
    return first ([] (const char* name)
                  { return juce::String (std::getenv (name)); });
}

juce::String typefaceFor (const juce::String& language)
{
    // Matches by prefix, so "zh_TW" and "zh" both get the Chinese typeface.
    if (language.startsWith ("zh"))
        return "PingFang SC";

    if (language.startsWith ("ja"))
        return "Arial Unicode MS";

    return {};
}

void applyTo (juce::LookAndFeel& target,
              const juce::String& language,
              const std::function<bool (const juce::String&)>& isInstalled)
{
    const auto typeface = typefaceFor (language);

    // A typeface that is not installed would draw every default-font
    // text blank, so the framework's default stays in that case.
    if (typeface.isNotEmpty() && isInstalled (typeface))
        target.setDefaultSansSerifTypefaceName (typeface);
}
}
