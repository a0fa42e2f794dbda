/*
 * Test helpers shared by the engine tests: a two-vector `Stereo` type and conversions to and from
 * `Array`, a frames-by-two coder array with left in column 0 and right in column 1. Seeded noise
 * and tone generators make inputs reproducible, `runInBlocks` replays a stream through any block
 * processor, and `maxAbsDifference` compares results. The plain interpolation and decimation loops
 * give direct-form results to set against the engine's converters.
 */
#pragma once

#include "converters/coder_array.h"

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace engine_test
{
using Array = coder::array<double, 2>;
using Channel = std::vector<double>;

/* Frame count is read from the left channel; every helper here builds both channels at the same
   length. */
struct Stereo
{
    Channel left, right;
    std::size_t frames() const { return left.size(); }
};

/** The gain convention, stated once for the tests: 10^(dB / 20). */
inline double dbToGain (double db) { return std::pow (10.0, db / 20.0); }

/* The same seed always yields the same samples; left and right draw alternately from one
   generator, so the two channels differ. */
inline Stereo noise (std::size_t frames, unsigned seed, double amplitude = 1.0)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<double> uniform (-amplitude, amplitude);
    Stereo s { Channel (frames), Channel (frames) };
    for (std::size_t i = 0; i < frames; ++i)
    {
        s.left[i] = uniform (generator);
        s.right[i] = uniform (generator);
    }
    return s;
}

/** A sine of `cyclesPerFrame` on the left, the same a quarter cycle later on the right. */
inline Stereo tone (std::size_t frames, double cyclesPerFrame, double amplitude)
{
    Stereo s { Channel (frames), Channel (frames) };
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double phase = 2.0 * 3.14159265358979323846 * cyclesPerFrame * static_cast<double> (i);
        s.left[i] = amplitude * std::sin (phase);
        s.right[i] = amplitude * std::cos (phase);
    }
    return s;
}

/* By default it copies every frame from `first` to the end; for example 600 frames with `first`
   300 give a 300-frame array. */
inline Array toArray (const Stereo& s, std::size_t first = 0, std::size_t count = std::size_t (-1))
{
    count = std::min (count, s.frames() - first);
    Array a (count, 2);
    for (std::size_t i = 0; i < count; ++i)
    {
        a (i, 0) = s.left[first + i];
        a (i, 1) = s.right[first + i];
    }
    return a;
}

inline Stereo toStereo (const Stereo& s, std::size_t first, std::size_t count)
{
    /* Unlike `toArray`, the range is not clamped, so `first + count` must not pass the end. */
    const auto from = static_cast<std::ptrdiff_t> (first), to = static_cast<std::ptrdiff_t> (first + count);
    return { Channel (s.left.begin() + from, s.left.begin() + to), Channel (s.right.begin() + from, s.right.begin() + to) };
}

inline void append (Stereo& s, const Array& a)
{
    for (std::size_t i = 0; i < a.size (0); ++i)
    {
        s.left.push_back (a (i, 0));
        s.right.push_back (a (i, 1));
    }
}

/** Feeds `input` through `process` in consecutive blocks of the given sizes
        (cycled), collecting the outputs. */
template <typename Process>
Stereo runInBlocks (const Stereo& input, const std::vector<std::size_t>& sizes, Process&& process)
{
    Stereo out;
    Array block, result;
    std::size_t position = 0;
    /* Sizes repeat and the last block is cut short: 10 frames with sizes {3, 4} go in as 3, 4 and
       3. */
    for (std::size_t k = 0; position < input.frames(); ++k)
    {
        const auto size = std::min (sizes[k % sizes.size()], input.frames() - position);
        block = toArray (input, position, size);
        process (block, result);
        append (out, result);
        position += size;
    }
    return out;
}

inline double maxAbsDifference (const Channel& a, const Channel& b, std::size_t from = 0)
{
    /* A length mismatch starts at infinity, so it fails any tolerance; otherwise only the common
       prefix from `from` is compared. */
    double worst = a.size() == b.size() ? 0.0 : INFINITY;
    for (std::size_t i = from; i < std::min (a.size(), b.size()); ++i)
        worst = std::max (worst, std::abs (a[i] - b[i]));
    return worst;
}

/** Interpolation by L, the plain way: z[L j + i] = sum_k h[L k + i] x[j - k]. */
template <typename Prototype>
Channel referenceInterpolate (const Prototype& h, std::size_t factor, const Channel& x)
{
    /* Output is `factor` times the input length; terms with k > j are dropped, so samples before
       the stream start count as zero. */
    Channel z (factor * x.size(), 0.0);
    for (std::size_t j = 0; j < x.size(); ++j)
        for (std::size_t i = 0; i < factor; ++i)
            for (std::size_t k = 0; factor * k + i < h.size() && k <= j; ++k)
                z[factor * j + i] += h[factor * k + i] * x[j - k];
    return z;
}

/** Decimation by L, the plain way: y[m] = sum_n h[n] / L z[L m - n]. */
template <typename Prototype>
Channel referenceDecimate (const Prototype& h, std::size_t factor, const Channel& z)
{
    /* Output length rounds up: 10 samples decimated by 4 give 3 outputs, built around z[0], z[4]
       and z[8]. */
    Channel y ((z.size() + factor - 1) / factor, 0.0);
    for (std::size_t m = 0; m < y.size(); ++m)
        for (std::size_t n = 0; n < h.size() && n <= factor * m; ++n)
            y[m] += h[n] / static_cast<double> (factor) * z[factor * m - n];
    return y;
}
}
