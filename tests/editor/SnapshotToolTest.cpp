/*
 * Runs the snapshot program on a generated WAV file, then checks the pictures it writes and the
 * errors it refuses with. SetUp writes the input before each test, and runSnapshot launches the
 * program through CommandRun. Each test reads the exit code and the captured output. One test
 * draws every view at two window sizes and checks that the images differ. The other feeds bad
 * arguments and expects exit code 2, a one-line message and no picture left behind.
 */
#include "CommandRun.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace
{
using Run = CommandRun;

Run runSnapshot (const juce::StringArray& arguments)
{
    // The program path comes from a macro supplied outside this file, so the test runs whatever
    // the build points it at.
    return CommandRun::of (SORVANE_SNAPSHOT_PATH, arguments);
}

class SnapshotTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Half a second of two tones, one on each side, and a little of both in the middle.
        juce::AudioBuffer<float> signal (2, 24000);
        for (int i = 0; i < signal.getNumSamples(); ++i)
        {
            // Time in seconds at 48 kHz, so 24000 samples span the half second the writer below
            // records at the same rate.
            const auto t = (float) i / 48000.0f;
            signal.setSample (0, i, 0.5f * std::sin (juce::MathConstants<float>::twoPi * 220.0f * t) + 0.1f * std::sin (juce::MathConstants<float>::twoPi * 3000.0f * t));
            signal.setSample (1, i, 0.3f * std::sin (juce::MathConstants<float>::twoPi * 330.0f * t) + 0.1f * std::sin (juce::MathConstants<float>::twoPi * 3000.0f * t));
        }

        juce::WavAudioFormat wav;
        // Writes 48 kHz, two channels, 24-bit. A failed writer stops SetUp before anything is
        // written. The writer goes out of scope when SetUp ends, so the file is finished before
        // the tool reads it.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (new juce::FileOutputStream (input), 48000.0, 2, 24, {}, 0));
        ASSERT_NE (writer, nullptr);
        writer->writeFromAudioSampleBuffer (signal, 0, signal.getNumSamples());
    }

    // Full path of a file inside the temporary folder, used for the outputs the tool writes.
    juce::String path (const char* name) const { return folder.getFile().getChildFile (name).getFullPathName(); }

    juce::TemporaryFile folder;
    // The lambda creates the temporary path as a directory before naming the input inside it. It
    // runs during construction, before SetUp fills the file.
    juce::File input = [this]
    { folder.getFile().createDirectory(); return folder.getFile().getChildFile ("in.wav"); }();
};

TEST_F (SnapshotTool, DrawsEveryViewAtTheWindowsSize)
{
    // For each size, the pictures map is keyed by view name, so the comparison below covers
    // exactly the six views drawn at that size.
    for (const auto* size : { "760x650", "1400x900" })
    {
        std::map<juce::String, juce::Image> pictures;

        for (const auto* view : { "vectorscope", "polar-sample", "polar-level", "spectrum", "settings", "info" })
        {
            SCOPED_TRACE (juce::String (view) + " " + size);
            const auto picture = path ("view.png");
            // Every view is written to the same view.png, so --force is needed to replace the
            // previous view's picture.
            const auto run = runSnapshot ({ input.getFullPathName(), picture, "--view", view, "--size", size, "--force" });
            ASSERT_EQ (run.exitCode, 0) << run.output;

            const auto image = juce::ImageFileFormat::loadFrom (juce::File (picture));
            ASSERT_TRUE (image.isValid());
            EXPECT_EQ (juce::String (image.getWidth()) + "x" + juce::String (image.getHeight()), size);

            // Not blank: many colours across the window.
            std::set<juce::uint32> colours;
            // Samples every seventh pixel in both directions. More than 200 distinct ARGB values
            // counts as a real drawing rather than a flat fill.
            for (int y = 0; y < image.getHeight(); y += 7)
                for (int x = 0; x < image.getWidth(); x += 7)
                    colours.insert (image.getPixelAt (x, y).getARGB());
            EXPECT_GT (colours.size(), 200u);

            pictures[view] = image;
        }

        // Each view looks different in the middle of the window.
        const auto middleOf = [] (const juce::Image& image)
        {
            std::vector<juce::uint32> samples;
            // Samples the central half of each axis at every fifth pixel. At 760x650 this means x
            // from 190 up to 570 and y from 162 up to 487, both exclusive.
            for (int y = image.getHeight() / 4; y < image.getHeight() * 3 / 4; y += 5)
                for (int x = image.getWidth() / 4; x < image.getWidth() * 3 / 4; x += 5)
                    samples.push_back (image.getPixelAt (x, y).getARGB());
            return samples;
        };

        // Compares each unordered pair of views once. Identical middle samples fail and name both
        // views.
        for (auto a = pictures.begin(); a != pictures.end(); ++a)
            for (auto b = std::next (a); b != pictures.end(); ++b)
                EXPECT_NE (middleOf (a->second), middleOf (b->second)) << a->first << " and " << b->first << " at " << size;
    }
}

TEST_F (SnapshotTool, RefusesBadRequestsWithOneLineAndWritesNothing)
{
    const auto picture = path ("refused.png");
    // Each case pairs a bad argument list with a fragment that the refusal message must contain.
    const std::pair<juce::StringArray, const char*> cases[] {
        { { input.getFullPathName(), picture, "--view", "waveform" }, "--view takes" },
        { { input.getFullPathName(), picture, "--size", "2000x900" }, "--size needs" },
        { { input.getFullPathName(), picture, "--size", "800" }, "--size needs" },
        { { input.getFullPathName(), picture, "--preset", "Loud" }, "Corbish, NATURAL, TBD-A, TBD-B" },
        { { input.getFullPathName(), picture, "--set", "cutof=900" }, "cutoff" },
        { { input.getFullPathName(), picture, "--set", "cutoff=90000" }, "cutoff" },
        { { input.getFullPathName(), picture, "--at", "3" }, "past the end" },
        { { input.getFullPathName(), picture, "--at", "-1" }, "--at needs" },
        { { path ("missing.wav"), picture }, "missing.wav" },
        { { input.getFullPathName(), path ("picture.jpg") }, ".png" },
        { { input.getFullPathName() }, "expected an input file and an output picture" },
        { { input.getFullPathName(), picture, "--zoom", "2" }, "unknown option" },
    };

    for (const auto& [arguments, message] : cases)
    {
        SCOPED_TRACE (arguments.joinIntoString (" "));
        const auto run = runSnapshot (arguments);
        EXPECT_EQ (run.exitCode, 2);
        EXPECT_TRUE (run.output.contains (message)) << run.output;
        // Once trailing whitespace is trimmed, no newline may remain, so the refusal is a single
        // line.
        EXPECT_EQ (run.output.trimEnd().indexOfChar ('\n'), -1) << run.output;
        // Checks both the .png and the rejected .jpg target, since neither may be created by a
        // refused run.
        EXPECT_FALSE (juce::File (picture).exists());
        EXPECT_FALSE (juce::File (path ("picture.jpg")).exists());
    }

    // An existing picture stays unless replacing it is asked for.
    juce::File (picture).replaceWithText ("keep");
    // Unlike the drawing test this run has no --force, so the tool must exit with 2 and leave the
    // text untouched.
    const auto refused = runSnapshot ({ input.getFullPathName(), picture });
    EXPECT_EQ (refused.exitCode, 2);
    EXPECT_EQ (juce::File (picture).loadFileAsString(), "keep");
}
}
