/*
 * Tests that ManualLocation::findFrom returns the folder holding index.html, given a program file
 * and a fallback folder. The fixture builds every file under a temporary folder. The tests compare
 * the returned juce::File, and an empty juce::File means no manual was found.
 */
#include "editor/ManualLocation.h"

#include <gtest/gtest.h>

namespace
{
class ManualLocationTest : public ::testing::Test
{
protected:
    // Makes the parent folders first, so that deep relative paths can be created in one call.
    // Returns the file so it can be passed straight to findFrom.
    juce::File make (const juce::String& relativePath)
    {
        const auto file = root.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithText ("x");
        return file;
    }

    juce::TemporaryFile folder;
    // Built after folder, because members are initialised in declaration order. Every path in
    // these tests resolves under this root.
    juce::File root { folder.getFile() };
};

TEST_F (ManualLocationTest, FindsTheInstalledManualFromEveryFormat)
{
    make ("usr/share/doc/sorvane/index.html");
    const auto manual = root.getChildFile ("usr/share/doc/sorvane");
    const auto elsewhere = root.getChildFile ("src/docs");

    // The standalone binary and the plugin binaries sit at different depths, yet each must lead to
    // the same installed folder. The fallback has no index.html here, so it must not be chosen.
    for (const auto* program : { "usr/bin/Sorvane", "usr/lib/lv2/Sorvane.lv2/Sorvane.so", "usr/lib/x86_64-linux-gnu/lv2/Sorvane.lv2/Sorvane.so", "usr/lib/vst3/Sorvane.vst3/Contents/x86_64-linux/Sorvane.so" })
    {
        SCOPED_TRACE (program);
        EXPECT_EQ (ManualLocation::findFrom (make (program), elsewhere), manual);
    }
}

TEST_F (ManualLocationTest, ABuildTreeUsesTheSourceTreesManualAndNoManualGivesNone)
{
    const auto program = make ("build/Sorvane_artefacts/Release/Standalone/Sorvane");
    const auto sourceManual = root.getChildFile ("src/docs");

    // Before src/docs/index.html exists, the fallback is rejected and an empty File comes back.
    EXPECT_EQ (ManualLocation::findFrom (program, sourceManual), juce::File());

    make ("src/docs/index.html");
    EXPECT_EQ (ManualLocation::findFrom (program, sourceManual), sourceManual);
}
}
