#pragma once

#include "SnapshotOptions.h"

enum SnapshotExitStatus
{
    snapshotSucceeded = 0,
    snapshotFailed = 1,
    snapshotRefused = 2
};

/** Plays the input through a fresh processor with its editor open and
    writes the editor's picture. Checks the whole request before it writes;
    throws UsageError for a fault in it. */
SnapshotExitStatus runSnapshotCommand (const SnapshotOptions& options);
