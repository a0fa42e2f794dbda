#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** The factory presets: plain parameter values in each parameter's own unit. */
namespace Presets
{
struct PresetValues
{
    float input;
    float lowpassFc;
    float feedback;
    float highShelf;
    float highBoost;
    float bypass;
    float approach;
    float highFc;
    float focus;
    float width;
    float output;
    float wetMix;
    float blockSize;
    float overlap;
    float peakSmoother;
    float rmsSmoother;
    float limiterRelease;
    float regulate;
};

constexpr PresetValues CorbishPreset { 0.0f, 700.0f, 6.0f, 950.0f, 2.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 60.0f, 256.0f, 64.0f, 0.86f, 0.9f, 0.1f, 0.0f };
constexpr PresetValues NaturalPreset { 0.0f, 650.0f, 9.5f, 900.0f, 1.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 60.0f, 256.0f, 64.0f, 0.86f, 0.9f, 0.1f, 0.0f };
constexpr PresetValues TBDAPreset { 0.0f, 700.0f, 14.0f, 950.0f, 1.4f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 60.0f, 256.0f, 64.0f, 0.86f, 0.9f, 0.1f, 0.0f };
constexpr PresetValues TBDBPreset { 0.0f, 700.0f, 14.0f, 950.0f, 1.4f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 60.0f, 256.0f, 64.0f, 0.86f, 0.9f, 0.1f, 0.0f };

/** A factory preset as the settings page and sorvane-render name it. */
struct NamedPreset
{
    const char* name;
    const PresetValues& values;
};

/** The four factory presets, in the settings page's order. */
inline constexpr std::array<NamedPreset, 4> factoryPresets { { { "Corbish", CorbishPreset },
                                                               { "NATURAL", NaturalPreset },
                                                               { "TBD-A", TBDAPreset },
                                                               { "TBD-B", TBDBPreset } } };

/** Sets each parameter of the preset in field order, as if its control had
    been moved: the host and every listener hear eighteen separate changes.
    A parameter the tree does not have is skipped. Message thread. */
void apply (const PresetValues& preset, juce::AudioProcessorValueTreeState& tree);
}
