/*
 * Checks how a preferred language is read from environment variables, which typeface names suit
 * that language, and when a look and feel takes the typeface. Environments are lookups over fixed
 * maps, so the tests never read the real process environment. Typeface checks compare the name a
 * look and feel gives for a default 12-point font with that of an untouched LookAndFeel_V4.
 */
#include "lookandfeel/PreferredLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Wraps a fixed map as an Environment: a known name gives its value and any other name gives an
// empty string, so an unset variable and an empty one look the same.
PreferredLanguage::Environment environmentOf (std::map<std::string, juce::String> variables)
{
    return [variables] (const char* name)
    {
        const auto found = variables.find (name);
        return found != variables.end() ? found->second : juce::String();
    };
}

// The typeface a look and feel draws default text with.
juce::String sansSerifOf (juce::LookAndFeel& lookAndFeel)
{
    return lookAndFeel.getTypefaceForFont (juce::Font (12.0f))->getName();
}
}

TEST (PreferredLanguage, FirstEntryOfTheFirstVariableThatNamesALanguage)
{
    struct Case
    {
        std::map<std::string, juce::String> environment;
        juce::String expected;
    };

    // LANGUAGE wins over LANG, and LC_ALL wins over LC_MESSAGES, which wins over LANG. Empty
    // values and the C and POSIX locales are passed over. Only the first colon-separated entry is
    // kept, with the text after '.' or '@' dropped, and with nothing usable the result is empty.
    const Case cases[] {
        { { { "LANGUAGE", "zh_TW:zh:en" }, { "LANG", "de_DE.UTF-8" } }, "zh_TW" },
        { { { "LC_ALL", "ja_JP.UTF-8" }, { "LC_MESSAGES", "fr_FR" }, { "LANG", "de_DE" } }, "ja_JP" },
        { { { "LC_MESSAGES", "fr_FR@euro" }, { "LANG", "de_DE" } }, "fr_FR" },
        { { { "LANG", "de_DE.UTF-8" } }, "de_DE" },
        { { { "LANGUAGE", "" }, { "LC_ALL", "C" }, { "LANG", "zh_CN.UTF-8" } }, "zh_CN" },
        { { { "LC_ALL", "POSIX" }, { "LANG", "C.UTF-8" } }, "" },
        { {}, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.expected.toStdString());
        EXPECT_EQ (PreferredLanguage::first (environmentOf (c.environment)), c.expected);
    }
}

TEST (PreferredLanguage, ChineseAndJapaneseGetATypefaceForTheirScript)
{
    // Hyphen and underscore forms are both accepted, both Chinese tags get the same typeface, and
    // other languages or empty input get an empty name.
    const std::pair<juce::String, juce::String> cases[] {
        { "zh-Hant-TW", "PingFang SC" },
        { "zh_CN", "PingFang SC" },
        { "ja-JP", "Arial Unicode MS" },
        { "de-DE", "" },
        { "", "" },
    };

    for (const auto& [language, typeface] : cases)
        EXPECT_EQ (PreferredLanguage::typefaceFor (language), typeface) << language;
}

TEST (PreferredLanguage, SetsTheTypefaceOnlyWhenOneSuitsAndIsInstalled)
{
    // The installed check is injected, so the results do not depend on which fonts the test
    // machine has.
    const auto installed = [] (const juce::String&)
    { return true; };
    const auto missing = [] (const juce::String&)
    { return false; };

    juce::LookAndFeel_V4 chinese, german, chineseWithoutFont;
    // The default is read before applyTo changes this look and feel.
    const auto frameworkDefault = sansSerifOf (german);

    PreferredLanguage::applyTo (chinese, "zh-Hant-TW", installed);
    PreferredLanguage::applyTo (german, "de-DE", installed);
    PreferredLanguage::applyTo (chineseWithoutFont, "zh-Hant-TW", missing);

    // Only the Chinese look and feel with its font present leaves the default. A language with no
    // suited typeface, or a missing font, keeps it.
    EXPECT_NE (sansSerifOf (chinese), frameworkDefault);
    EXPECT_EQ (sansSerifOf (german), frameworkDefault);
    EXPECT_EQ (sansSerifOf (chineseWithoutFont), frameworkDefault);
}
