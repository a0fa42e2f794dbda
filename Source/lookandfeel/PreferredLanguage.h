#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace PreferredLanguage
{
/** Reads an environment variable; an unset variable reads as empty. */
using Environment = std::function<juce::String (const char* name)>;

/** The user's first preferred language as a tag such as "zh_TW" or "de",
    taken from LANGUAGE, then LC_ALL, LC_MESSAGES and LANG: the first
    entry of the first variable that names a language. Encodings and
    modifiers are dropped; "C" and "POSIX" name no language. Empty when
    none does.
*/
juce::String first (const Environment& environment);

/** The same, read from this process's environment. */
juce::String first();

/** The sans-serif typeface that suits a language's script, or empty when
    the framework's default is fine.
*/
juce::String typefaceFor (const juce::String& language);

/** Makes the typeface that suits the language the default sans-serif
    typeface of the given look and feel, when one suits it and
    isInstalled says it can be drawn; otherwise changes nothing.
*/
void applyTo (juce::LookAndFeel& target,
              const juce::String& language,
              const std::function<bool (const juce::String& typefaceName)>& isInstalled);
}
