#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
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

/** layOver for two neighbouring pixels at once in one colour: both pixels'
    channels sit in 16-bit lanes of a 64-bit word, so one multiplication
    scales four of them. */
inline void layOverTwo (juce::PixelARGB* pair, juce::PixelARGB src) noexcept
{
    constexpr std::uint64_t channels = 0x00ff00ff00ff00ffu;
    std::uint64_t d;
    std::memcpy (&d, static_cast<const void*> (pair), sizeof (d));
    const auto s = (std::uint64_t) src.getNativeARGB() * 0x0000000100000001u;
    const auto keep = (std::uint64_t) (256u - src.getAlpha());
    const auto evenBytes = (s & channels) + ((((d & channels) * keep) >> 8) & channels);
    const auto oddBytes = ((s >> 8) & channels) + (((((d >> 8) & channels) * keep) >> 8) & channels);
    const auto result = evenBytes | (oddBytes << 8);
    std::memcpy (static_cast<void*> (pair), &result, sizeof (result));
}
