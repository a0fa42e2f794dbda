#include "EngineBridge.h"
#include "EngineChunks.h"
#include "EngineParameterMapping.h"
#include "OutputDeviceFacts.h"
#include "OutputDevicePorts.h"

#include <lv2/core/lv2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

// The Sorvane output device: the app's engine as a plain LV2 plug-in with
// control ports only, for hosts such as PipeWire's filter-chain that neither
// send parameter messages nor connect atom ports.
namespace
{
constexpr auto numControls = OutputDevicePorts::controls.size();

struct OutputDevice
{
    explicit OutputDevice (double rate)
        : sampleRate (rate)
    {
        initialiseEngine (&stackData);
        prepareEngine (&stackData, sampleRate);
        lastApplied.fill (std::nanf (""));
    }

    ~OutputDevice() { releaseEngine (&stackData); }

    /** Passes each control that moved since the last block to the engine,
        inside the app's range: a host may send anything. A factory preset,
        once chosen, sets everything the app's preset sets and the controls
        wait until no preset is chosen again. */
    void applyControls()
    {
        const auto chosen = presetChoice == nullptr || std::isnan (*presetChoice)
                                ? 0
                                : static_cast<int> (std::lround (std::clamp (*presetChoice, 0.0f, static_cast<float> (OutputDeviceFacts::presets.size()))));

        if (chosen != appliedPreset)
        {
            if (chosen > 0)
                for (const auto& setting : OutputDeviceFacts::presets[static_cast<std::size_t> (chosen - 1)])
                    applyEngineParameter (&stackData, setting.parameterID, setting.value);

            lastApplied.fill (std::nanf (""));
            appliedPreset = chosen;
        }

        if (chosen != 0)
            return;

        for (std::size_t i = 0; i < numControls; ++i)
        {
            if (controls[i] == nullptr)
                continue;

            const auto& range = OutputDeviceFacts::controls[i];
            const auto value = std::isnan (*controls[i]) ? range.defaultValue : std::clamp (*controls[i], range.minimum, range.maximum);

            if (value != lastApplied[i])
            {
                applyEngineParameter (&stackData, OutputDevicePorts::controls[i].parameterID, value);
                lastApplied[i] = value;
            }
        }
    }

    void run (std::uint32_t frames)
    {
        applyControls();

        if (latency != nullptr)
            *latency = static_cast<float> (engine.instance.latencySamples);

        // The engine works in place on the output buffers; the host may pass
        // the same buffers for input and output.
        for (std::size_t c = 0; c < 2; ++c)
            if (audioOut[c] != audioIn[c])
                std::memcpy (audioOut[c], audioIn[c], frames * sizeof (float));

        processInChunks (&stackData, audioOut.data(), 2, static_cast<int> (frames), { padLeft.data(), padRight.data() }, [] (const double*, const double*, int, int) {});
    }

    const double sampleRate;
    SorvanePluginPersistentData engine;
    SorvanePluginStackData stackData { &engine };
    std::array<const float*, 2> audioIn {};
    std::array<float*, 2> audioOut {};
    std::array<const float*, numControls> controls {};
    std::array<float, numControls> lastApplied {};
    const float* presetChoice = nullptr;
    int appliedPreset = 0;
    float* latency = nullptr;
    std::array<double, maxEngineChunk> padLeft {};
    std::array<double, maxEngineChunk> padRight {};
};

LV2_Handle instantiate (const LV2_Descriptor*, double rate, const char*, const LV2_Feature* const*)
{
    return new (std::nothrow) OutputDevice (rate);
}

void connectPort (LV2_Handle instance, std::uint32_t port, void* data)
{
    auto& device = *static_cast<OutputDevice*> (instance);

    if (port == OutputDevicePorts::leftIn || port == OutputDevicePorts::rightIn)
        device.audioIn[port - OutputDevicePorts::leftIn] = static_cast<const float*> (data);
    else if (port == OutputDevicePorts::leftOut || port == OutputDevicePorts::rightOut)
        device.audioOut[port - OutputDevicePorts::leftOut] = static_cast<float*> (data);
    else if (port >= OutputDevicePorts::firstControl && port < OutputDevicePorts::preset)
        device.controls[port - OutputDevicePorts::firstControl] = static_cast<const float*> (data);
    else if (port == OutputDevicePorts::preset)
        device.presetChoice = static_cast<const float*> (data);
    else if (port == OutputDevicePorts::latency)
        device.latency = static_cast<float*> (data);
}

/** Every stream starts from silence, whatever the last one left behind. */
void activate (LV2_Handle instance)
{
    auto& device = *static_cast<OutputDevice*> (instance);
    prepareEngine (&device.stackData, device.sampleRate);
}

void run (LV2_Handle instance, std::uint32_t frames)
{
    static_cast<OutputDevice*> (instance)->run (frames);
}

void cleanup (LV2_Handle instance)
{
    delete static_cast<OutputDevice*> (instance);
}

const void* extensionData (const char*)
{
    return nullptr;
}

const LV2_Descriptor descriptor { SORVANE_OUTPUT_DEVICE_URI, instantiate, connectPort, activate, run, nullptr, cleanup, extensionData };
} // namespace

LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor (std::uint32_t index)
{
    return index == 0 ? &descriptor : nullptr;
}
