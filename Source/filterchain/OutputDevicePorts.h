#pragma once

#include <array>
#include <cstdint>

/** The ports of the output-device plug-in, in index order: stereo audio in
    and out, one input control per setting a listener tunes, the choice of a
    factory preset, and the latency it reports. A control's symbol is the app's parameter ID, so its value
    reaches the engine through the same mapping as the app's controls. */
namespace OutputDevicePorts
{
constexpr std::uint32_t leftIn = 0;
constexpr std::uint32_t rightIn = 1;
constexpr std::uint32_t leftOut = 2;
constexpr std::uint32_t rightOut = 3;
constexpr std::uint32_t firstControl = 4;

struct Control
{
    const char* parameterID;
    const char* name;
    /** The LV2 unit's local name ("hz", "db", "pc"), or nullptr for a choice. */
    const char* unit;
};

constexpr std::array<Control, 11> controls { {
    { "cutoff", "Cross-feed cutoff", "hz" },
    { "feedback_param_db", "Cross-feed attenuation", "db" },
    { "boost_db", "High boost", "db" },
    { "enable_fc", "High shelf corner", nullptr },
    { "highshelf", "Manual high shelf corner", "hz" },
    { "approach", "Approach", nullptr },
    { "focus", "Focus", "db" },
    { "width", "Width", "db" },
    { "wetdry", "Wet/dry", "pc" },
    { "Regulate", "Level regulation", nullptr },
    { "output", "Output gain", "db" },
} };

/** The factory preset to use instead of the controls above: 0 for none. */
constexpr std::uint32_t preset = firstControl + static_cast<std::uint32_t> (controls.size());
constexpr std::uint32_t latency = preset + 1;
constexpr std::uint32_t count = latency + 1;
} // namespace OutputDevicePorts
