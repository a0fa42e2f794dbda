#pragma once

#include <juce_graphics/juce_graphics.h>

/** Colours the look and feel draws with. */
namespace Palette
{
inline const juce::Colour outlineGrey { 0xFF999999 };
inline const juce::Colour violet { 0xFF5B15B6 };
inline const juce::Colour magenta { 0xFFC315FF };
inline const juce::Colour nearBlack { 0xFF060010 };
}
