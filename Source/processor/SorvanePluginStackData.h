#pragma once

#include "derivedAudioPlugin.h"

/** The engine instance and the two matrices its step reads and writes. The
    matrices stay between calls, so a call never allocates once they have
    held the largest chunk. */
struct SorvanePluginPersistentData
{
    derivedAudioPlugin instance;
    coder::array<double, 2> inputMatrix;
    coder::array<double, 2> outputMatrix;
};

/** The handle through which every engine entry function reaches the instance. */
struct SorvanePluginStackData
{
    SorvanePluginPersistentData* pd = nullptr;
};
