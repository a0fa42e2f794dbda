/*
 * Holds a 128-sample ring per channel; each push overwrites the oldest pair and sums the whole
 * window again.
 */
#include "RmsWindow.h"

#include <cmath>

namespace
{
float rmsOf (const std::array<float, RmsWindow::size>& values)
{
    auto sum = 0.0f;
    for (const auto v : values)
        sum += v * v;
    // Cleared slots count as zeros: one pair of 1.0 after clear gives about 0.088.
    return std::sqrt (sum / (float) RmsWindow::size);
}
}

RmsWindow::Gains RmsWindow::push (float newLeft, float newRight)
{
    left[(size_t) index] = newLeft;
    right[(size_t) index] = newRight;
    index = (index + 1) % size;
    return { rmsOf (left), rmsOf (right) };
}

void RmsWindow::scale (float factor)
{
    for (auto& v : left)
        v *= factor;
    for (auto& v : right)
        v *= factor;
}

void RmsWindow::clear()
{
    left.fill (0.0f);
    right.fill (0.0f);
    index = 0;
}
