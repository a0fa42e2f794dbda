/*
 * Loads the output device LV2 plugin from its shared library and drives it as a host would. Device
 * instantiates at 48 kHz, connects the preset, control and latency ports once, then activates.
 * process() reconnects the four audio ports at each 256-frame block and runs the plugin. Tests
 * feed the same seeded noise to two instances and compare outputs bit for bit. They cover
 * restarting, range handling, presets and the reported latency.
 */
#include "OutputDevicePorts.h"

#include <gtest/gtest.h>
#include <lv2/core/lv2.h>

#include <dlfcn.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr std::uint32_t block = 256;

const LV2_Descriptor& descriptor()
{
    // The static library is opened on the first call and stays loaded; the lv2_descriptor lookup
    // runs on every call.
    static void* library = dlopen (OUTPUT_DEVICE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE (library, nullptr) << dlerror();
    const auto entry = reinterpret_cast<LV2_Descriptor_Function> (dlsym (library, "lv2_descriptor"));
    EXPECT_NE (entry, nullptr);
    // Index 0 is the library's first plugin; the URI test checks it is this device.
    return *entry (0);
}

struct Stereo
{
    std::vector<float> left, right;
};

Stereo noise (std::size_t frames, unsigned seed)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> amplitude (-0.5f, 0.5f);
    // The right channel has half the left's amplitude so the channels differ; the same seed always
    // gives the same signal.
    Stereo signal { std::vector<float> (frames), std::vector<float> (frames) };
    for (std::size_t i = 0; i < frames; ++i)
    {
        signal.left[i] = amplitude (generator);
        signal.right[i] = 0.5f * amplitude (generator);
    }
    return signal;
}

/** One instance with its ports connected, as PipeWire's filter-chain holds it. */
class Device
{
public:
    explicit Device (const std::map<std::string, float>& settings = {}, float presetChoice = 0.0f)
        : handle (descriptor().instantiate (&descriptor(), rate, "", nullptr)), preset (presetChoice)
    {
        // The plugin keeps the addresses of preset, controls and latency, so these members must
        // stay where this object was built.
        descriptor().connect_port (handle, OutputDevicePorts::preset, &preset);
        for (std::size_t i = 0; i < OutputDevicePorts::controls.size(); ++i)
        {
            const auto found = settings.find (OutputDevicePorts::controls[i].parameterID);
            // A control absent from settings is sent as NaN, which the controls test expects to
            // act as the app's default.
            controls[i] = found != settings.end() ? found->second : std::nanf ("");
            descriptor().connect_port (handle, OutputDevicePorts::firstControl + static_cast<std::uint32_t> (i), &controls[i]);
        }
        descriptor().connect_port (handle, OutputDevicePorts::latency, &latency);
        descriptor().activate (handle);
    }

    ~Device() { descriptor().cleanup (handle); }

    Stereo process (const Stereo& input)
    {
        Stereo output { std::vector<float> (input.left.size()), std::vector<float> (input.right.size()) };
        // The last block may be short: 7 * 256 + 100 frames gives seven full blocks, then one of
        // 100.
        for (std::size_t offset = 0; offset < input.left.size(); offset += block)
        {
            const auto frames = static_cast<std::uint32_t> (std::min<std::size_t> (block, input.left.size() - offset));
            // connect_port takes a plain void pointer, hence the const_cast on the input.
            descriptor().connect_port (handle, OutputDevicePorts::leftIn, const_cast<float*> (input.left.data() + offset));
            descriptor().connect_port (handle, OutputDevicePorts::rightIn, const_cast<float*> (input.right.data() + offset));
            descriptor().connect_port (handle, OutputDevicePorts::leftOut, output.left.data() + offset);
            descriptor().connect_port (handle, OutputDevicePorts::rightOut, output.right.data() + offset);
            descriptor().run (handle, frames);
        }
        return output;
    }

    void restart()
    {
        // deactivate is optional in an LV2 descriptor, so it is called only when present; activate
        // is required.
        if (descriptor().deactivate != nullptr)
            descriptor().deactivate (handle);
        descriptor().activate (handle);
    }

    LV2_Handle handle;
    std::array<float, OutputDevicePorts::controls.size()> controls {};
    float preset;
    // Starts at -1 so that a latency port the plugin never writes fails the ASSERT_GE in
    // ReportsTheDelayItAdds.
    float latency = -1.0f;
};

void expectSame (const Stereo& expected, const Stereo& actual)
{
    ASSERT_EQ (expected.left.size(), actual.left.size());
    for (std::size_t i = 0; i < expected.left.size(); ++i)
    {
        // Exact equality: two instances fed the same input must give identical samples.
        ASSERT_EQ (expected.left[i], actual.left[i]) << "left, frame " << i;
        ASSERT_EQ (expected.right[i], actual.right[i]) << "right, frame " << i;
    }
}
} // namespace

TEST (OutputDevice, IsTheOnePluginOfItsLibrary)
{
    EXPECT_STREQ (descriptor().URI, OUTPUT_DEVICE_URI);
}

// A stream that stops mid-signal must leave nothing for the next one: the
// filters, converters and regulation all start again from silence.
TEST (OutputDevice, ActivateStartsEveryStreamClean)
{
    const auto music = noise (20 * block, 1);
    Device fresh;
    const auto expected = fresh.process (music);

    Device reused;
    // A different signal whose length is not a multiple of the block leaves state mid-stream
    // before the restart.
    reused.process (noise (7 * block + 100, 2));
    reused.restart();
    expectSame (expected, reused.process (music));
}

// A control outside the app's range acts as the nearest end of it, and a
// control that is not a number as the app's default.
TEST (OutputDevice, ControlsActWithinTheAppsRanges)
{
    const auto music = noise (8 * block, 3);
    struct Case
    {
        std::map<std::string, float> sent, meant;
    };
    // Each case pairs a value outside the range with the value it should act as; Regulate is 0 in
    // both maps of the output case.
    const Case cases[] {
        { { { "cutoff", 1.0e9f } }, { { "cutoff", 8000.0f } } },
        { { { "feedback_param_db", -50.0f } }, { { "feedback_param_db", 6.0f } } },
        { { { "output", 100.0f }, { "Regulate", 0.0f } }, { { "output", 20.0f }, { "Regulate", 0.0f } } },
        { { { "wetdry", std::nanf ("") } }, { { "wetdry", 100.0f } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sent.begin()->first);
        Device sent (c.sent), meant (c.meant);
        expectSame (meant.process (music), sent.process (music));
    }

    // Checks that cutoff changes the output, so that equal outputs above do not just mean the
    // control is ignored.
    Device defaults, moved ({ { "cutoff", 8000.0f } });
    EXPECT_NE (defaults.process (music).left, moved.process (music).left) << "the cutoff control has no effect";
}

// A factory preset sets what the app's preset sets; the controls have no say
// while it is chosen.
TEST (OutputDevice, FactoryPresetReplacesTheControls)
{
    const auto music = noise (8 * block, 4);
    // Preset 2 is chosen on both; only the second also sends controls, which must change nothing.
    Device preset ({}, 2.0f), presetAndControls ({ { "cutoff", 8000.0f }, { "width", 6.0f } }, 2.0f), none;
    const auto output = preset.process (music);

    expectSame (output, presetAndControls.process (music));
    EXPECT_NE (output.left, none.process (music).left) << "the preset has no effect";
}

// The latency port tells the delay the listener hears: with the cross-feed
// mixed out, an impulse comes out exactly that many frames late.
TEST (OutputDevice, ReportsTheDelayItAdds)
{
    Device device ({ { "wetdry", 0.0f }, { "Regulate", 0.0f } });
    Stereo impulse { std::vector<float> (4 * block), std::vector<float> (4 * block) };
    // One sample of 0.5 at frame 10 on both channels; the rest is silence.
    impulse.left[10] = impulse.right[10] = 0.5f;
    const auto output = device.process (impulse);

    ASSERT_GE (device.latency, 0.0f);
    const auto peak = std::max_element (output.left.begin(), output.left.end(), [] (float a, float b)
                                        { return std::abs (a) < std::abs (b); });
    // With wetdry and Regulate at 0, the loudest left sample lands at frame 10 plus the reported
    // latency.
    EXPECT_EQ (peak - output.left.begin(), 10 + static_cast<long> (device.latency));
}
