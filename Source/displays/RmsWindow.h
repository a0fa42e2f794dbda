#pragma once

#include <array>

/** The running RMS of the last 128 samples of each channel, by which the
    sound-field views scale their points when detecting by RMS. */
class RmsWindow
{
public:
    struct Gains
    {
        float left, right;
    };

    /** Stores a pair and returns the RMS of each channel's window,
        the new pair included. */
    Gains push (float left, float right);

    /** Scales every stored value, so that the RMS fades between pairs. */
    void scale (float factor);

    void clear();

    static constexpr int size = 128;

private:
    std::array<float, size> left {}, right {};
    int index = 0;
};
