#pragma once

#include "SorvanePluginStackData.h"

#include <string_view>
#include <vector>

/** Stores a parameter's value in the engine's property and announces the
    change, as every front end does when a setting moves. An ID the engine
    does not use changes nothing and returns false. Any thread: it only
    stores atomics and raises the change flags; the audio thread redesigns
    at its next block. */
bool applyEngineParameter (SorvanePluginStackData* sd, std::string_view parameterID, float value);

/** The IDs of every parameter the engine uses, in the order of the mapping. */
std::vector<std::string_view> engineParameterIDs();
