#pragma once

#include "SorvanePluginStackData.h"

/** The instance behind the handle, marked constructed on first use. */
derivedAudioPlugin* getPluginInstance (SorvanePluginStackData* sd);

/** Makes the instance ready for processing, as the processor does once when
    it is constructed. */
void initialiseEngine (SorvanePluginStackData* sd);

/** Restarts the engine at the host's rate and sizes everything the audio
    thread will need for chunks of up to maxEngineChunk frames. */
void prepareEngine (SorvanePluginStackData* sd, double sampleRate);

/** Releases the instance and its sub-objects, the last thing before it goes. */
void releaseEngine (SorvanePluginStackData* sd);

/** One engine step on two channels. Writes min(frameCount, input rows)
    frames to each output and reports that count; out1/out2 may equal
    in1/in2. */
void processEntryPoint (SorvanePluginStackData* sd,
                        double frameCount,
                        const double* in1,
                        const int* in1Size,
                        const double* in2,
                        const int* in2Size,
                        double* out1,
                        int* out1Size,
                        double* out2,
                        int* out2Size);

/** The largest number of frames the engine receives in one call. */
constexpr int maxEngineChunk = 4096;
