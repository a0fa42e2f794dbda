#pragma once

/** The automatic shelf corner: the low-pass cutoff moved by the octaves that
    separate the shelf depth from the cross-feed attenuation, kept between
    20 Hz and half the sample rate. */
double automaticShelfCornerHz (double sampleRate, double cutoffHz, double feedbackDb, double boostDb);
