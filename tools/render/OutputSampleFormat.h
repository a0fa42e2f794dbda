#pragma once

/** The sample formats the renderer can write, as named by --bits. */
enum class OutputSampleFormat
{
    int16,
    int24,
    float32
};
