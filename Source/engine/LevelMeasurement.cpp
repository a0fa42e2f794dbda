/*
 * Measures the RMS and peak of a run of samples, and scales a run in place while measuring its new
 * peak. Each kernel is a body template written once over a GCC vector type; the dispatch macros at
 * the end build it for each vector width and call the one simd::level selects. Each body first
 * works through whole vector chunks, then folds the lanes to a scalar, then finishes the leftover
 * samples one at a time.
 */
#include "LevelMeasurement.h"

#include "SimdSupport.h"

#include <cmath>
#include <type_traits>

namespace
{
// A comparison with NaN is false, so NaN never replaces the running peak.
template <typename Value>
SORVANE_INLINE Value peakOf (Value peak, Value x)
{
    // The same template serves scalars and whole vectors; with vectors the comparison and the
    // selection act lane by lane.
    const Value magnitude = x < 0.0 ? -x : x;
    return magnitude > peak ? magnitude : peak;
}

template <typename Vec>
SORVANE_INLINE double largestLane (Vec v)
{
    double largest = v[0];
    for (std::size_t i = 1; i < simd::lanes<Vec>; ++i)
        largest = peakOf (largest, v[i]);
    return largest;
}

template <typename Vec>
SORVANE_INLINE double sumOfLanes (Vec v)
{
    double sum = v[0];
    for (std::size_t i = 1; i < simd::lanes<Vec>; ++i)
        sum += v[i];
    return sum;
}

// Float samples widen to doubles as they load.
template <typename Vec, typename Sample>
SORVANE_INLINE Vec loadAsDoubles (const Sample* p)
{
    if constexpr (std::is_same_v<Sample, double>)
    {
        return simd::load<Vec> (p);
    }
    else
    {
        using FloatQuad = float __attribute__ ((vector_size (16)));
        using FloatPair = float __attribute__ ((vector_size (8)));
        // Measurement is built only with Quad and Pair vectors, so this holds four or two floats.
        std::conditional_t<simd::lanes<Vec> == 4, FloatQuad, FloatPair> narrow;
        std::memcpy (&narrow, p, sizeof narrow);
        return __builtin_convertvector(narrow, Vec);
    }
}

template <typename Vec, typename Sample>
SORVANE_INLINE Levels measureLevelsBody (const Sample* samples, std::size_t count)
{
    constexpr auto lanes = simd::lanes<Vec>;
    Vec squares[2] = {}, peaks[2] = {};
    std::size_t i = 0;

    // Two independent accumulators take two vectors per pass; with four lanes and count 19, two
    // passes cover 16 samples and the scalar loop takes the last 3.
    for (; i + 2 * lanes <= count; i += 2 * lanes)
        for (std::size_t v = 0; v < 2; ++v)
        {
            const Vec x = loadAsDoubles<Vec> (samples + i + v * lanes);
            squares[v] += x * x;
            peaks[v] = peakOf (peaks[v], x);
        }

    // The two accumulators are added lane by lane before the lanes are summed, so the order of
    // addition is fixed by the lane count.
    double sumOfSquares = sumOfLanes (squares[0] + squares[1]);
    double peak = peakOf (largestLane (peaks[0]), largestLane (peaks[1]));

    for (; i < count; ++i)
    {
        const auto x = static_cast<double> (samples[i]);
        sumOfSquares += x * x;
        peak = peakOf (peak, x);
    }

    // With count zero the division gives a NaN RMS and the peak stays 0.
    return { std::sqrt (sumOfSquares / static_cast<double> (count)), peak };
}

template <typename Vec>
SORVANE_INLINE double scaleAndMeasurePeakBody (double* samples, std::size_t count, double gain)
{
    constexpr auto lanes = simd::lanes<Vec>;
    Vec peaks = {};
    std::size_t i = 0;

    // Each scaled vector is stored back before its peak is taken, so the peak is that of the
    // written samples.
    for (; i + lanes <= count; i += lanes)
    {
        const Vec x = simd::load<Vec> (samples + i) * gain;
        simd::store (samples + i, x);
        peaks = peakOf (peaks, x);
    }

    double peak = largestLane (peaks);
    for (; i < count; ++i)
    {
        samples[i] *= gain;
        peak = peakOf (peak, samples[i]);
    }
    return peak;
}
}

SORVANE_DISPATCHED_SUM (Levels, measureLevels, (const double* samples, std::size_t count), (samples, count))
SORVANE_DISPATCHED_SUM (Levels, measureLevels, (const float* samples, std::size_t count), (samples, count))
SORVANE_DISPATCHED (double, scaleAndMeasurePeak, (double* samples, std::size_t count, double gain), (samples, count, gain))
