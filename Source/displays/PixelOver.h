#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstring>

/** Premultiplied src laid over dest, as PixelARGB::blend does, without
    its guard against components larger than their alpha: premultiplied
    pixels cannot overflow, and the guard doubled the cost of the views'
    per-pixel loops. */
inline void layOver (juce::PixelARGB& dest, juce::PixelARGB src) noexcept
{
    const auto s = src.getNativeARGB(), d = dest.getNativeARGB();
    const auto keep = 256u - (s >> 24);
    const auto evenBytes = (s & 0x00ff00ffu) + ((((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu);
    const auto oddBytes = ((s >> 8) & 0x00ff00ffu) + (((((d >> 8) & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu);
    const auto result = evenBytes | (oddBytes << 8);
    static_assert (sizeof (juce::PixelARGB) == sizeof (result));
    std::memcpy (static_cast<void*> (&dest), &result, sizeof (result));
}
