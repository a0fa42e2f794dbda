/*
 * Runs the built sorvane-render binary as a child process and checks what it reports and what it
 * leaves on disk. Each test works in a fresh temporary folder that holds a seeded stereo noise
 * file and an unrelated existing file. Refused requests must exit with status 2, print one line
 * starting with the program name, and leave every file in the folder byte for byte unchanged.
 * Accepted renders are compared sample for sample with the same render done in this process
 * through renderFile. Other tests cover saved state files, FLAC output, --force and --quiet.
 */
#include "CommandRun.h"
#include "ParameterLookup.h"
#include "ParameterValues.h"
#include "RenderLoop.h"

#include <gtest/gtest.h>

// Runs the sorvane-render binary itself: exit statuses, messages, and what is
// (not) left on disk.
namespace
{
constexpr double sampleRate = 48000.0;
// 12000 frames at 48 kHz is a quarter of a second, long enough to span many blocks at every tested
// block size.
constexpr int frames = 12000;

using RunResult = CommandRun;

RunResult run (const juce::StringArray& arguments)
{
    return CommandRun::of (SORVANE_RENDER_PATH, arguments);
}

/** Every file in the folder with its content, to show that nothing changed. */
juce::StringPairArray snapshot (const juce::File& folder)
{
    juce::StringPairArray files;

    // Only files directly in the folder are recorded; each content is stored as Base64 text so the
    // two snapshots compare as plain string pairs.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
    {
        juce::MemoryBlock content;
        file.loadFileAsData (content);
        files.set (file.getFileName(), content.toBase64Encoding());
    }

    return files;
}

juce::AudioBuffer<float> readAudio (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    // A file no registered format can read gives an empty buffer, which then fails the frame-count
    // checks instead of crashing.
    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    // Both "use reader" flags are true, so a mono file would fill both channels from its one
    // channel.
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

class RenderCommandLineTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    juce::TemporaryFile folderName;
    juce::File folder, input, existing;

    void SetUp() override
    {
        folder = folderName.getFile();
        ASSERT_TRUE (folder.createDirectory());
        input = folder.getChildFile ("in.wav");
        existing = folder.getChildFile ("existing.wav");
        writeNoise (input);
        ASSERT_TRUE (existing.replaceWithText ("an earlier result"));
    }

    // Deleting the whole folder also removes every output a test wrote.
    void TearDown() override { folder.deleteRecursively(); }

    static void writeNoise (const juce::File& file)
    {
        // A fixed seed makes the input identical on every run, so failures repeat.
        juce::Random random (1234);
        juce::AudioBuffer<float> audio (2, frames);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < frames; ++i)
                audio.setSample (channel, i, 0.5f * (random.nextFloat() - 0.5f));

        std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (file.createOutputStream().release(), sampleRate, 2, 32, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, frames);
    }

    juce::String path (const char* name) const { return folder.getChildFile (name).getFullPathName(); }

    /** The same render done in this process, through the library. */
    juce::AudioBuffer<float> renderInProcess (const std::vector<std::pair<juce::String, juce::String>>& settings, int blockSize)
    {
        // Builds the plugin directly and applies the settings as text, through the same parsing
        // the binary uses.
        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());

        for (const auto& [id, value] : settings)
            ParameterValues::set (ParameterLookup::require (*processor, id), value);

        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (input));
        // The in-process render goes through a real WAV file, so both sides pass through the same
        // file write and read.
        const auto reference = folder.getChildFile ("reference.wav");
        {
            // The writer lives in its own scope so it is destroyed, and the file finished, before
            // readAudio opens it.
            std::unique_ptr<juce::AudioFormatWriter> writer (
                juce::WavAudioFormat().createWriterFor (reference.createOutputStream().release(), sampleRate, 2, 32, {}, 0));
            // A cancel flag that stays false, so the render always runs to the end.
            const std::atomic<bool> never { false };
            renderFile (*processor, *reader, *writer, blockSize, {}, never);
        }
        auto audio = readAudio (reference);
        reference.deleteFile();
        return audio;
    }
};
} // namespace

namespace
{
/** A state file: the blob header, then the text as given, then a zero byte. */
void writeStateFile (const juce::File& file, const std::string& text, std::size_t declaredLength)
{
    juce::MemoryOutputStream blob;
    // The first int is a fixed header value; the second is the length of the text that follows.
    blob.writeInt (0x21324356);
    // The declared length is written as given, so a file can claim more text than it holds.
    blob.writeInt (static_cast<int> (declaredLength));
    blob.write (text.data(), text.size());
    blob.writeByte (0);
    ASSERT_TRUE (file.replaceWithData (blob.getData(), blob.getDataSize()));
}

// The usual case: the declared length matches the text.
void writeStateFile (const juce::File& file, const std::string& text) { writeStateFile (file, text, text.size()); }
} // namespace

TEST_F (RenderCommandLineTest, BadRequestsAreRefusedInOneLineAndChangeNothing)
{
    const auto notAudio = folder.getChildFile ("notes.wav");
    ASSERT_TRUE (notAudio.replaceWithText ("not audio"));

    // Saved states as a damaged or hostile file may hold them.
    const std::string whole = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <SorvanePlugin><PARAM id=\"cutoff\" value=\"800\"/></SorvanePlugin>";
    std::string deep;
    // 200000 nested "<a>" elements with no closing tags; the binary must refuse this as a state,
    // not run out of stack.
    for (int level = 0; level < 200000; ++level)
        deep += "<a>";
    writeStateFile (folder.getChildFile ("deep.state"), "<SorvanePlugin>" + deep);
    // The file ends with a lone UTF-8 lead byte that should begin a multi-byte character but has
    // nothing after it.
    writeStateFile (folder.getChildFile ("cut-in-a-character.state"), "<SorvanePlugin/>\xf0");
    // The text is 20 characters short of the length the header declares.
    writeStateFile (folder.getChildFile ("truncated.state"), whole.substr (0, whole.size() - 20), whole.size());
    writeStateFile (folder.getChildFile ("unclosed.state"), "<SorvanePlugin><PARAM id=\"cutoff\" value=\"800\"/>");

    const std::pair<juce::StringArray, const char*> cases[] = {
        { { path ("missing.wav"), path ("out.wav") }, "does not exist" },
        { { path ("notes.wav"), path ("out.wav") }, "is not an audio file" },
        { { path ("in.wav"), path ("in.wav"), "--force" }, "is the input file" },
        { { path ("in.wav"), path ("existing.wav") }, "add --force" },
        { { path ("in.wav"), path ("out.mp4") }, "must end in one of" },
        { { path ("in.wav"), path ("out.aiff"), "--bits", "32f" }, "cannot store --bits 32f" },
        { { path ("in.wav"), path ("out.flac"), "--bits", "32f" }, "cannot store --bits 32f" },
        { { path ("in.wav"), path ("out.wav"), "--set", "no_such_parameter=1" }, "unknown parameter \"no_such_parameter\"" },
        { { path ("in.wav"), path ("out.wav"), "--preset", "Loud" }, "Corbish, NATURAL, TBD-A, TBD-B" },
        { { path ("in.wav"), path ("out.wav"), "--state", path ("notes.wav") }, "is not a saved state" },
        { { path ("in.wav"), path ("out.wav"), "--state", path ("deep.state") }, "is not a saved state" },
        { { path ("in.wav"), path ("out.wav"), "--state", path ("cut-in-a-character.state") }, "is not a saved state" },
        { { path ("in.wav"), path ("out.wav"), "--state", path ("truncated.state") }, "is not a saved state" },
        { { "--save-state", path ("new.state"), "--state", path ("unclosed.state") }, "is not a saved state" },
        { { path ("in.wav"), path ("out.wav"), "--save-state", path ("in.wav"), "--force" }, "is the input file" },
        { { path ("in.wav") }, "expected an input and an output" },
    };

    // Taken once before the loop, so a later case cannot hide a file written by an earlier one.
    const auto before = snapshot (folder);

    for (const auto& [arguments, messagePart] : cases)
    {
        SCOPED_TRACE (arguments.joinIntoString (" "));
        const auto result = run (arguments);

        EXPECT_EQ (result.exitCode, 2);
        EXPECT_TRUE (result.output.startsWith ("sorvane-render: ")) << result.output;
        EXPECT_TRUE (result.output.contains (messagePart)) << result.output;
        // After trailing whitespace is trimmed there must be no newline left, so the whole report
        // fits on one line.
        EXPECT_EQ (result.output.trimEnd().indexOfChar ('\n'), -1) << result.output;
        EXPECT_EQ (snapshot (folder), before);
    }
}

TEST_F (RenderCommandLineTest, OutputMatchesTheSameRenderInProcess)
{
    struct Case
    {
        juce::StringArray options;
        std::vector<std::pair<juce::String, juce::String>> settings;
        int blockSize;
    };

    const Case cases[] = {
        { {}, {}, 512 },
        { { "--block", "100" }, {}, 100 },
        { { "--set", "cutoff=1200", "--set", "approach=assist", "--set", "feedback_param_db=9.5", "--block", "256" },
          { { "cutoff", "1200" }, { "approach", "1" }, { "feedback_param_db", "9.5" } },
          256 },
        { { "--preset", "TBD-B" },
          { { "feedback_param_db", "14" }, { "boost_db", "1.4" }, { "approach", "1" }, { "wetdry", "60" }, { "block_size", "256" }, { "overlap", "64" }, { "peak_smoother", "0.86" }, { "limiter_release", "0.1" }, { "Regulate", "0" } },
          512 },
    };

    for (const auto& [options, settings, blockSize] : cases)
    {
        SCOPED_TRACE (options.joinIntoString (" "));
        // --force is needed because each case writes over the out.wav left by the one before.
        juce::StringArray arguments { input.getFullPathName(), path ("out.wav"), "--force" };
        arguments.addArray (options);

        const auto result = run (arguments);
        ASSERT_EQ (result.exitCode, 0) << result.output;
        EXPECT_TRUE (result.output.contains (juce::String (frames) + " frames")) << result.output;

        const auto rendered = readAudio (folder.getChildFile ("out.wav"));
        const auto expected = renderInProcess (settings, blockSize);
        ASSERT_EQ (rendered.getNumSamples(), frames);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < frames; ++i)
                ASSERT_EQ (rendered.getSample (channel, i), expected.getSample (channel, i)) << channel << ", " << i;
    }
}

TEST_F (RenderCommandLineTest, SavedStateReproducesTheSettingsItWasMadeWith)
{
    const auto state = path ("settings.state");
    // With no input or output paths the run only writes the state file.
    const auto made = run ({ "--set", "cutoff=2500", "--set", "enable_fc=manual", "--preset", "NATURAL", "--save-state", state });
    ASSERT_EQ (made.exitCode, 0) << made.output;

    // The same settings are given in a different order from the run that saved the state, and the
    // two outputs must still be byte-identical files.
    const auto direct = run ({ input.getFullPathName(), path ("direct.wav"), "--preset", "NATURAL", "--set", "cutoff=2500", "--set", "enable_fc=manual" });
    const auto fromState = run ({ input.getFullPathName(), path ("from-state.wav"), "--state", state });
    ASSERT_EQ (direct.exitCode, 0) << direct.output;
    ASSERT_EQ (fromState.exitCode, 0) << fromState.output;

    juce::MemoryBlock a, b;
    ASSERT_TRUE (folder.getChildFile ("direct.wav").loadFileAsData (a));
    ASSERT_TRUE (folder.getChildFile ("from-state.wav").loadFileAsData (b));
    EXPECT_EQ (a, b);
}

TEST_F (RenderCommandLineTest, WritesAndReadsFlacAt24Bits)
{
    // No --bits is given, so the FLAC depth is whatever the binary picks by default.
    const auto flac = run ({ input.getFullPathName(), path ("out.flac"), "--quiet" });
    const auto wav = run ({ input.getFullPathName(), path ("out.wav"), "--quiet" });
    ASSERT_EQ (flac.exitCode, 0) << flac.output;
    ASSERT_EQ (wav.exitCode, 0) << wav.output;

    const auto fromFlac = readAudio (folder.getChildFile ("out.flac"));
    const auto fromWav = readAudio (folder.getChildFile ("out.wav"));
    ASSERT_EQ (fromFlac.getNumSamples(), frames);
    // 2^-23 is the size of one step of 24-bit audio over -1 to 1, so the FLAC may differ from the
    // float WAV by at most that much.
    const auto halfStep = 1.0f / (float) (1 << 23);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < frames; ++i)
            ASSERT_NEAR (fromFlac.getSample (channel, i), fromWav.getSample (channel, i), halfStep) << channel << ", " << i;

    // The FLAC just written must also be readable as an input.
    const auto again = run ({ path ("out.flac"), path ("again.wav"), "--quiet" });
    EXPECT_EQ (again.exitCode, 0) << again.output;
}

TEST_F (RenderCommandLineTest, ForceReplacesAnExistingOutputAndQuietPrintsNothing)
{
    const auto result = run ({ input.getFullPathName(), existing.getFullPathName(), "--force", "--quiet", "--bits", "16" });

    EXPECT_EQ (result.exitCode, 0);
    EXPECT_TRUE (result.output.isEmpty()) << result.output;
    EXPECT_EQ (readAudio (existing).getNumSamples(), frames);
    // Only in.wav and the replaced file remain, so the render left no other files in the folder.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
}
