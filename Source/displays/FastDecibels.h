#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

/** Decibel conversions for the analyser's per-point loops, which run tens of
    thousands of times per frame: short polynomials instead of library calls,
    accurate to well under a thousandth of a decibel, and simple enough for
    the compiler to vectorise.
*/
namespace FastDecibels
{
/** 2^x for x between -126 and 127. */
inline float exp2 (float x)
{
    const float whole = std::nearbyint (x);
    const float f = x - whole; // -0.5 .. 0.5

    // Taylor series of 2^f: ln2^k / k!
    const float p = 1.0f + f * (0.69314718f + f * (0.24022651f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));

    const auto exponentBits = (std::uint32_t) ((std::int32_t) whole + 127) << 23;
    float scale;
    std::memcpy (&scale, &exponentBits, sizeof (scale));
    return p * scale;
}

/** log2(x) for positive, normal x. */
inline float log2 (float x)
{
    std::uint32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));

    // Split into 2^e * m with m between sqrt(1/2) and sqrt(2), where the
    // series below converges fastest.
    const auto shifted = bits + (0x3F800000u - 0x3F3504F3u);
    const auto exponent = (float) ((std::int32_t) (shifted >> 23) - 127);
    const auto mantissaBits = (shifted & 0x007FFFFFu) + 0x3F3504F3u;
    float m;
    std::memcpy (&m, &mantissaBits, sizeof (m));

    // log(m) = 2 atanh(u) with u = (m - 1) / (m + 1), |u| < 0.172
    const float u = (m - 1.0f) / (m + 1.0f);
    const float u2 = u * u;
    const float series = u * (2.0f + u2 * (0.66666667f + u2 * (0.4f + u2 * (0.28571429f + u2 * 0.22222222f))));
    return exponent + series * 1.44269504f;
}

/** 10^(decibels / 20), for levels the analyser keeps (about -130 to +30 dB). */
inline float gainFromDecibels (float decibels)
{
    return exp2 (decibels * 0.16609640f);
}

/** 20 log10(gain), for gains of 1e-30 and above. */
inline float decibelsFromGain (float gain)
{
    return log2 (gain) * 6.02059991f;
}
}
