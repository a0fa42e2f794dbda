#pragma once

#include <cmath>
#include <limits>

/** The few constants and conversions the engine's stages share. */
namespace engine_math
{
constexpr double pi = 3.14159265358979323846;

/** 2^-52: keeps denominators and logarithms away from zero. */
constexpr double eps = std::numeric_limits<double>::epsilon();

inline double dbToGain (double db) { return std::pow (10.0, db / 20.0); }
}
