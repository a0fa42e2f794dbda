#include "EngineBridge.h"

#include <algorithm>

derivedAudioPlugin* getPluginInstance (SorvanePluginStackData* sd)
{
    auto& instance = sd->pd->instance;
    if (! instance.instanceConstructed)
    {
        // The engine's constructor has already set its defaults and first coefficients.
        instance.released = false;
        instance.instanceConstructed = true;
    }
    return &instance;
}

void initialiseEngine (SorvanePluginStackData* sd)
{
    auto* engine = getPluginInstance (sd);
    engine->initState = 1;
    engine->setupDone = true;
    engine->propertiesChanged.store (false);

    sd->pd->inputMatrix.set_size (maxEngineChunk, 2);
    sd->pd->outputMatrix.set_size (maxEngineChunk, 2);
}

void prepareEngine (SorvanePluginStackData* sd, double sampleRate)
{
    auto* engine = getPluginInstance (sd);
    engine->sampleRate = sampleRate;
    if (engine->initState != 1)
        return;

    engine->resetImpl();

    // The engine sizes its working arrays on first use, and only for the
    // stages it runs: one silent chunk of the largest size, through every
    // stage of this rate, keeps that first use off the audio thread. Bypass
    // would skip the stages, so it is lifted for this chunk and put back
    // unless a new value has arrived meanwhile.
    const bool wasBypassed = engine->bypass.exchange (false);
    auto& input = sd->pd->inputMatrix;
    input.set_size (maxEngineChunk, 2);
    std::fill (input.begin(), input.end(), 0.0);
    engine->stepImpl (input, sd->pd->outputMatrix);
    bool expected = false;
    if (wasBypassed)
        engine->bypass.compare_exchange_strong (expected, true);

    engine->resetImpl();
}

void releaseEngine (SorvanePluginStackData* sd)
{
    auto* engine = getPluginInstance (sd);
    if (! engine->released)
    {
        engine->released = true;
        if (engine->initState == 1)
            engine->initState = 2;
    }
    engine->releaseConverters();
}

void processEntryPoint (SorvanePluginStackData* sd,
                        double frameCount,
                        const double* in1,
                        const int* in1Size,
                        const double* in2,
                        const int* in2Size,
                        double* out1,
                        int* out1Size,
                        double* out2,
                        int* out2Size)
{
    auto* engine = getPluginInstance (sd);
    if (engine->initState != 1)
    {
        engine->initState = 1;
        engine->setupDone = true;
        engine->propertiesChanged.store (false);
        engine->resetImpl();
    }

    engine->applyPropertyChanges();

    const auto rows = static_cast<std::size_t> (std::max (*in1Size, 0));
    const auto rightRows = std::min (rows, static_cast<std::size_t> (std::max (*in2Size, 0)));
    auto& input = sd->pd->inputMatrix;
    auto& output = sd->pd->outputMatrix;
    input.set_size (rows, 2);
    std::copy_n (in1, rows, input.column (0));
    std::copy_n (in2, rightRows, input.column (1));
    std::fill (input.column (1) + rightRows, input.column (1) + rows, 0.0);

    engine->stepImpl (input, output);

    // Never more than the step produced, and nothing for a count that is not
    // a number: the caller's buffers hold only what it asked for.
    const auto produced = static_cast<double> (output.size (0));
    const auto frames = frameCount >= 1.0 ? static_cast<std::size_t> (std::min (frameCount, produced)) : std::size_t { 0 };
    std::copy_n (output.column (0), frames, out1);
    std::copy_n (output.column (1), frames, out2);
    *out1Size = static_cast<int> (frames);
    *out2Size = static_cast<int> (frames);
}
