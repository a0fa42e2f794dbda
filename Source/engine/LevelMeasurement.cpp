#include "LevelMeasurement.h"

#include "SimdSupport.h"

#include <algorithm>
#include <cmath>

namespace
{
using simd::load;
using simd::Quad;
using simd::store;
constexpr std::size_t lanes = simd::quadLanes;

// A comparison with NaN is false, so NaN never replaces the running peak.
SORVANE_INLINE Quad peakOf (Quad peak, Quad x)
{
    const Quad magnitude = x < 0.0 ? -x : x;
    return magnitude > peak ? magnitude : peak;
}

SORVANE_INLINE double peakOf (double peak, double x)
{
    const double magnitude = std::abs (x);
    return magnitude > peak ? magnitude : peak;
}

SORVANE_INLINE double largestLane (Quad v) { return std::max ({ v[0], v[1], v[2], v[3] }); }
}

SORVANE_MULTIVERSION Levels measureLevels (const double* samples, std::size_t count)
{
    Quad squares[2] = {}, peaks[2] = {};
    std::size_t i = 0;

    for (; i + 2 * lanes <= count; i += 2 * lanes)
        for (std::size_t v = 0; v < 2; ++v)
        {
            const Quad x = load (samples + i + v * lanes);
            squares[v] += x * x;
            peaks[v] = peakOf (peaks[v], x);
        }

    const Quad squareSums = squares[0] + squares[1];
    double sumOfSquares = (squareSums[0] + squareSums[1]) + (squareSums[2] + squareSums[3]);
    double peak = std::max (largestLane (peaks[0]), largestLane (peaks[1]));

    for (; i < count; ++i)
    {
        sumOfSquares += samples[i] * samples[i];
        peak = peakOf (peak, samples[i]);
    }

    return { std::sqrt (sumOfSquares / static_cast<double> (count)), peak };
}

SORVANE_MULTIVERSION double scaleAndMeasurePeak (double* samples, std::size_t count, double gain)
{
    Quad peaks = {};
    std::size_t i = 0;

    for (; i + lanes <= count; i += lanes)
    {
        const Quad x = load (samples + i) * gain;
        store (samples + i, x);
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
