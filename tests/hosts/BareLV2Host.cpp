// sorvane-bare-lv2-host LIBRARY
// Hosts the LV2 plug-in the way PipeWire's filter-chain (0.3.x) does, through
// the plain LV2 C interface: it provides urid:map, options and bounded block
// length, connects the audio and control ports, and leaves both atom ports
// unconnected. Processes a tone at several block sizes and fails unless the
// output is finite and carries the tone and the latency port tells the
// converters' delay.

#include "lv2/atom/atom.h"
#include "lv2/buf-size/buf-size.h"
#include "lv2/core/lv2.h"
#include "lv2/options/options.h"
#include "lv2/urid/urid.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The wrapper numbers the audio ports first (two inputs, two outputs), then
// its atom input and output, then the latency, free-wheeling and enabled
// control ports.
constexpr std::uint32_t audioInputs[] { 0, 1 };
constexpr std::uint32_t audioOutputs[] { 2, 3 };
constexpr std::uint32_t latencyPort = 6, freeWheelingPort = 7, enabledPort = 8;

constexpr double sampleRate = 48000.0;
constexpr std::int32_t maxBlockLength = 8192;

std::vector<std::string> uris;

LV2_URID mapUri (LV2_URID_Map_Handle, const char* uri)
{
    for (std::size_t i = 0; i < uris.size(); ++i)
        if (uris[i] == uri)
            return static_cast<LV2_URID> (i + 1);

    uris.emplace_back (uri);
    return static_cast<LV2_URID> (uris.size());
}

int fail (const std::string& why)
{
    std::fprintf (stderr, "sorvane-bare-lv2-host: %s\n", why.c_str());
    return 1;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
        return fail ("usage: sorvane-bare-lv2-host LIBRARY (the plug-in's .so in its bundle)");

    const std::string libraryPath = argv[1];
    const std::string bundle = libraryPath.substr (0, libraryPath.find_last_of ('/') + 1);
    void* library = dlopen (libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return fail (dlerror());

    const auto descriptorOf = reinterpret_cast<LV2_Descriptor_Function> (dlsym (library, "lv2_descriptor"));
    const LV2_Descriptor* descriptor = descriptorOf != nullptr ? descriptorOf (0) : nullptr;
    if (descriptor == nullptr)
        return fail ("the library offers no plug-in");

    LV2_URID_Map map { nullptr, mapUri };
    const std::int32_t blockLength = maxBlockLength;
    const LV2_Options_Option options[] {
        { LV2_OPTIONS_INSTANCE, 0, mapUri (nullptr, LV2_BUF_SIZE__maxBlockLength), sizeof (blockLength), mapUri (nullptr, LV2_ATOM__Int), &blockLength },
        { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
    };
    const LV2_Feature mapFeature { LV2_URID__map, &map };
    const LV2_Feature optionsFeature { LV2_OPTIONS__options, const_cast<LV2_Options_Option*> (options) };
    const LV2_Feature boundedFeature { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    const LV2_Feature* const features[] { &mapFeature, &optionsFeature, &boundedFeature, nullptr };

    LV2_Handle plugin = descriptor->instantiate (descriptor, sampleRate, bundle.c_str(), features);
    if (plugin == nullptr)
        return fail ("instantiation refused");

    std::vector<std::vector<float>> inputs (2, std::vector<float> (maxBlockLength)), outputs (2, std::vector<float> (maxBlockLength));
    float latency = 0.0f, freeWheeling = 0.0f, enabled = 1.0f;
    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        descriptor->connect_port (plugin, audioInputs[channel], inputs[channel].data());
        descriptor->connect_port (plugin, audioOutputs[channel], outputs[channel].data());
    }
    descriptor->connect_port (plugin, latencyPort, &latency);
    descriptor->connect_port (plugin, freeWheelingPort, &freeWheeling);
    descriptor->connect_port (plugin, enabledPort, &enabled);

    descriptor->activate (plugin);

    double phase = 0.0, outputEnergy = 0.0;
    std::size_t frames = 0;
    for (const std::uint32_t blockSize : { 256u, 1u, 8192u, 100u })
        for (int block = 0; block < 20; ++block)
        {
            for (std::uint32_t i = 0; i < blockSize; ++i, phase += 2.0 * M_PI * 440.0 / sampleRate)
                inputs[0][i] = inputs[1][i] = static_cast<float> (0.25 * std::sin (phase));

            descriptor->run (plugin, blockSize);

            for (const auto& output : outputs)
                for (std::uint32_t i = 0; i < blockSize; ++i)
                {
                    if (! std::isfinite (output[i]))
                        return fail ("the output is not finite");
                    outputEnergy += output[i] * output[i];
                }
            frames += blockSize;
        }

    descriptor->deactivate (plugin);
    descriptor->cleanup (plugin);

    // At 48 kHz the converters delay the signal by 35 frames; a host that
    // compensates latency reads it from the latency port.
    if (latency != 35.0f)
        return fail ("the latency port says " + std::to_string (latency) + ", not 35 frames");

    // The tone's RMS is 0.18; the cross-feed keeps it within a few dB.
    const double rms = std::sqrt (outputEnergy / (2.0 * static_cast<double> (frames)));
    if (rms < 0.05 || rms > 0.5)
        return fail ("the output's RMS is " + std::to_string (rms) + ", not the tone's");

    std::printf ("hosted with the atom ports unconnected: %zu frames, output RMS %.3f, reported latency %g\n", frames, rms, static_cast<double> (latency));
    return 0;
}
