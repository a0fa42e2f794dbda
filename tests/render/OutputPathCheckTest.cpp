/*
 * Tests that checkOutputPath throws a UsageError for an output that is the input under another
 * name (the same path, a path through "..", a symbolic link or a hard link), for an existing file
 * without force, for a folder, and for a path inside a missing folder. It also checks that force
 * lets an existing file be replaced and that a new file needs no force. Each refusal is matched by
 * a fragment of its message.
 */
#include "OutputPathCheck.h"
#include "UsageError.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST (OutputPathCheck, RefusesPathsThatWouldDestroySomething)
{
    juce::TemporaryFile folderName;
    const auto folder = folderName.getFile();
    ASSERT_TRUE (folder.createDirectory());
    const auto input = folder.getChildFile ("in.wav");
    const auto existing = folder.getChildFile ("old.wav");
    ASSERT_TRUE (input.replaceWithText ("input"));
    ASSERT_TRUE (existing.replaceWithText ("old"));
    ASSERT_TRUE (input.createSymbolicLink (folder.getChildFile ("link.wav"), true));
    // The hard link gives the input a second directory entry whose path shares nothing with the
    // input's, so the check must recognise the same file by more than its name.
    ASSERT_EQ (::link (input.getFullPathName().toRawUTF8(), folder.getChildFile ("hard.wav").getFullPathName().toRawUTF8()), 0);

    struct Case
    {
        juce::File output;
        bool force;
        const char* messagePart;
    };

    // Every case but the existing file passes force as true, so these refusals cannot be avoided
    // with --force.
    const Case cases[] = {
        { input, true, "is the input file" },
        { folder.getChildFile ("sub/../in.wav"), true, "is the input file" },
        { folder.getChildFile ("link.wav"), true, "is the input file" },
        { folder.getChildFile ("hard.wav"), true, "is the input file" },
        { existing, false, "add --force" },
        { folder, true, "is a folder" },
        { folder.getChildFile ("missing/out.wav"), true, "does not exist" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.output.getFullPathName());

        try
        {
            checkOutputPath (c.output, input, c.force);
            ADD_FAILURE() << "accepted";
        }
        catch (const UsageError& error)
        {
            EXPECT_TRUE (juce::String (error.what()).contains (c.messagePart)) << error.what();
        }
    }

    // The file refused without force in the table is accepted here once force is given.
    EXPECT_NO_THROW (checkOutputPath (existing, input, true));
    EXPECT_NO_THROW (checkOutputPath (folder.getChildFile ("new.wav"), input, false));
    folder.deleteRecursively();
}
