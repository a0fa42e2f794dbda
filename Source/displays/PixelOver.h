#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

/** Four pixels in one 128-bit vector, for the per-pixel loops that lay
    one sprite or cell over many pixels: the operations below do for all
    four what PixelARGB::blend and multiplyAlpha do for one, with the same
    results. The compiler's vector types keep this portable; on
    x86-64 it is plain SSE2. */
namespace FourPixels
{
using Pixels = std::uint32_t __attribute__ ((vector_size (16)));
using Lanes = std::uint16_t __attribute__ ((vector_size (16))); // each pixel's channels, two to a 32-bit pixel

inline Pixels load (const juce::PixelARGB* first) noexcept
{
    Pixels pixels;
    std::memcpy (&pixels, static_cast<const void*> (first), sizeof (pixels));
    return pixels;
}

inline void store (juce::PixelARGB* first, Pixels pixels) noexcept
{
    std::memcpy (static_cast<void*> (first), &pixels, sizeof (pixels));
}

inline Pixels all (juce::PixelARGB colour) noexcept
{
    const auto argb = colour.getNativeARGB();
    return Pixels { argb, argb, argb, argb };
}

/** A factor per pixel from 0 to 256, in both of its 16-bit lanes. */
inline Lanes factors (Pixels perPixel) noexcept { return (Lanes) (perPixel | (perPixel << 16)); }

/** Every channel times its pixel's factor, over 256. */
inline Pixels scaled (Pixels pixels, Lanes byFactors) noexcept
{
    const auto evenBytes = ((Lanes) (pixels & 0x00ff00ffu) * byFactors) >> 8;
    const auto oddBytes = ((Lanes) ((pixels >> 8) & 0x00ff00ffu) * byFactors) >> 8;
    return (Pixels) evenBytes | ((Pixels) oddBytes << 8);
}

/** Premultiplied src laid over dest, pixel by pixel, as PixelARGB::blend
    does without its guard against channels larger than their alpha:
    premultiplied pixels cannot overflow, and the guard would double the
    cost of the views' per-pixel loops. */
inline Pixels layOver (Pixels dest, Pixels src) noexcept
{
    return src + scaled (dest, factors (256u - (src >> 24)));
}

/** The same over fewer than four pixels, where the rest would lie outside
    the image: src's pixels from offset on over count pixels at first,
    through a copy. */
inline void layOverPart (juce::PixelARGB* first, int count, int offset, Pixels src) noexcept
{
    juce::PixelARGB part[4] {};
    std::copy (first, first + count, part + offset);
    store (part, layOver (load (part), src));
    std::copy (part + offset, part + offset + count, first);
}
}
