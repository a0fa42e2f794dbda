/*
 * Tests AtomicOutputFile, whose writes go to a separate file and reach the target only on commit,
 * and writeFileAtomically. Each test gets a fresh folder whose target holds old text and checks
 * what the folder holds afterwards.
 */
#include "AtomicOutputFile.h"

#include <gtest/gtest.h>

namespace
{
class AtomicOutputFileTest : public ::testing::Test
{
protected:
    // Gives only a unique path; SetUp makes a directory there and TearDown removes it with its
    // contents.
    juce::TemporaryFile folderName;
    juce::File folder;
    juce::File target;

    void SetUp() override
    {
        folder = folderName.getFile();
        ASSERT_TRUE (folder.createDirectory());
        target = folder.getChildFile ("result.wav");
        ASSERT_TRUE (target.replaceWithText ("the old result"));
    }

    void TearDown() override { folder.deleteRecursively(); }

    // Hidden files count too: the temporary is one.
    int filesInFolder() const { return folder.getNumberOfChildFiles (juce::File::findFiles); }
};
} // namespace

TEST_F (AtomicOutputFileTest, CommitReplacesTheTargetAndLeavesNoTemporary)
{
    {
        AtomicOutputFile output (target);
        ASSERT_TRUE (output.getFile().replaceWithText ("the new result"));
        EXPECT_EQ (target.loadFileAsString(), "the old result"); // untouched until complete
        EXPECT_TRUE (output.commit());
    }

    EXPECT_EQ (target.loadFileAsString(), "the new result");
    // One file left means the temporary was removed.
    EXPECT_EQ (filesInFolder(), 1);
}

TEST_F (AtomicOutputFileTest, AbandonedWriteLeavesTheTargetAsItWas)
{
    {
        AtomicOutputFile output (target);
        ASSERT_TRUE (output.getFile().replaceWithText ("half of a"));
    }

    EXPECT_EQ (target.loadFileAsString(), "the old result");
    EXPECT_EQ (filesInFolder(), 1);
}

TEST_F (AtomicOutputFileTest, WritesWholeBlobs)
{
    // Seven bytes with a zero in the middle, so a write that stopped at the zero fails.
    const juce::MemoryBlock blob ("abc\0def", 7);
    EXPECT_TRUE (writeFileAtomically (target, blob));

    juce::MemoryBlock read;
    ASSERT_TRUE (target.loadFileAsData (read));
    EXPECT_EQ (read, blob);
}
