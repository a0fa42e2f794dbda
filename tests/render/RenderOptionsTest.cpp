/*
 * Tests parseRenderArguments, which turns the command-line words into a RenderOptions. It checks
 * that options and paths may come in any order, the defaults when options are left out, how the
 * mode follows from what was given, and that malformed requests throw a UsageError whose message
 * gives the reason.
 */
#include "RenderOptions.h"
#include "UsageError.h"

#include <gtest/gtest.h>

namespace
{
RenderOptions parse (const juce::String& commandLine)
{
    // Splits only on spaces with no quote characters, so each test line reads like a shell command
    // without quoting.
    return parseRenderArguments (juce::StringArray::fromTokens (commandLine, " ", ""));
}
} // namespace

TEST (RenderOptions, ReadsEveryOptionInAnyPosition)
{
    // Options are mixed with the two paths, and --block uses the "=" form while the others take
    // the next word.
    const auto options = parse ("--preset NATURAL in.wav --set cutoff=900 --set approach=assist --block=256 out.flac "
                                "--bits 24 --state a.state --save-state b.state --force --quiet");

    EXPECT_EQ (options.mode, RenderOptions::Mode::render);
    EXPECT_EQ (options.inputPath, "in.wav");
    EXPECT_EQ (options.outputPath, "out.flac");
    EXPECT_EQ (options.presetName, "NATURAL");
    ASSERT_EQ (options.settings.size(), 2u);
    EXPECT_EQ (options.settings[0].first, "cutoff");
    EXPECT_EQ (options.settings[1].second, "assist");
    EXPECT_EQ (options.blockSize, 256);
    // "--bits 24" selects 24-bit integer samples.
    EXPECT_EQ (options.sampleFormat, OutputSampleFormat::int24);
    EXPECT_EQ (options.stateInPath, "a.state");
    EXPECT_EQ (options.stateOutPath, "b.state");
    EXPECT_TRUE (options.force);
    EXPECT_TRUE (options.quiet);
}

TEST (RenderOptions, DefaultsAndOtherModes)
{
    const auto plain = parse ("in.wav out.wav");
    EXPECT_EQ (plain.blockSize, 512);
    // Without --bits no format is chosen here, so the choice is left until later.
    EXPECT_FALSE (plain.sampleFormat.has_value());
    EXPECT_FALSE (plain.force);

    EXPECT_EQ (parse ("--list-params").mode, RenderOptions::Mode::listParameters);
    // --help takes precedence over --list-params.
    EXPECT_EQ (parse ("--list-params --help").mode, RenderOptions::Mode::help);
    // Settings with --save-state but no paths select the mode that only writes the state.
    EXPECT_EQ (parse ("--set width=2 --save-state s.state").mode, RenderOptions::Mode::saveStateOnly);
    // Only the first "=" splits ID from value; the rest stays in the value.
    EXPECT_EQ (parse ("--set x=a=b in out").settings[0].second, "a=b");
    // "--" ends the options, so later words count as paths even when they begin with dashes.
    EXPECT_EQ (parse ("-- -in.wav --out.wav").outputPath, "--out.wav");
}

TEST (RenderOptions, RefusesMalformedRequestsWithTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        { "in.wav", "expected an input and an output" },
        { "a b c", "expected an input and an output" },
        { "in out --block 0", "from 1 to 65536" },
        { "in out --block 12x", "from 1 to 65536" },
        { "in out --block 99999999999", "from 1 to 65536" },
        { "in out --bits 32", "16, 24 or 32f" },
        { "in out --set cutoff", "ID=VALUE" },
        { "in out --set =3", "ID=VALUE" },
        { "in out --preset", "--preset needs a value" },
        { "in out --fast", "unknown option \"--fast\"" },
        { "in out --force=yes", "--force takes no value" },
    };

    for (const auto& [commandLine, messagePart] : cases)
    {
        SCOPED_TRACE (commandLine);

        try
        {
            parse (commandLine);
            ADD_FAILURE() << "accepted";
        }
        catch (const UsageError& error)
        {
            EXPECT_TRUE (juce::String (error.what()).contains (messagePart)) << error.what();
        }
    }
}
