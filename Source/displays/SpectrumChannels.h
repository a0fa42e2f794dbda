#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The analyser's five curves in channel order: the pill text and the colour
    each is drawn in. */
namespace SpectrumChannels
{
struct Channel
{
    const char* name;
    juce::uint32 colour;
};

inline constexpr std::array<Channel, 5> all { {
    { "Stereo", 0xFF5B15B6 },
    { "L", 0xFF9932CC },
    { "R", 0xFFDA70D6 },
    { "Mid", 0xFFC315FF },
    { "Side", 0xFFF702F6 },
} };
}
