#include "CoefficientDesign.h"
#include "EngineMath.h"
#include "derivedAudioPlugin.h"

#include <algorithm>
#include <cmath>

using namespace engine_math;

namespace
{

struct DesignInputs
{
    double fs, cutoff, shelfFrequency, feedbackDb, boostDb;
    bool onePole, manualShelfFrequency;
};

// 1 - m is the shelf's low-frequency gain relative to its top; m stays
// above zero so that its logarithm is finite.
double shelfDepth (double boostDb) { return std::max (1.0 - dbToGain (-boostDb), eps); }

double shelfCorner (const DesignInputs& in)
{
    return in.manualShelfFrequency ? in.shelfFrequency
                                   : automaticShelfCornerHz (in.fs, in.cutoff, in.feedbackDb, in.boostDb);
}

void designOnePole (const DesignInputs& in, double m, double corner, TwoChannelBiquad::Coefficients& lowpass, TwoChannelBiquad::Coefficients& shelf)
{
    const double o = std::exp (-2.0 * pi * in.cutoff / in.fs);
    const double t = std::exp (-2.0 * pi * corner / in.fs);
    const double g = dbToGain (in.boostDb);

    lowpass = { 1.0 - o, 0.0, 0.0, 1.0, -o, 0.0 };
    shelf = { g * (1.0 - m * (1.0 - t)), -g * t, 0.0, 1.0, -t, 0.0 };
}

void designBilinear (const DesignInputs& in, double corner, TwoChannelBiquad::Coefficients& lowpass, TwoChannelBiquad::Coefficients& shelf)
{
    const double nyquist = in.fs / 2.0;

    const double k = std::tan ((pi / 2.0) * std::min (in.cutoff / nyquist, 1.0));
    const double o = k / (k + 1.0);
    const double g = dbToGain (-in.feedbackDb);
    lowpass = { g * o, g * o, 0.0, 1.0, 2.0 * o - 1.0, 0.0 };

    // Second-order high shelf, slope 1/2: unity at DC, the boost at Nyquist.
    const double a = std::pow (10.0, in.boostDb / 40.0);
    const double w0 = pi * std::min (corner / nyquist, 1.0);
    const double c = std::cos (w0);
    const double s = std::sin (w0);
    const double alpha = (s / 2.0) * std::sqrt (std::max (a + 1.0 / a + 2.0, 0.0));
    const double q = 2.0 * std::sqrt (a) * alpha;
    const double d = (a + 1.0) - (a - 1.0) * c + q;

    shelf = { a * ((a + 1.0) + (a - 1.0) * c + q) / d,
              -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / d,
              a * ((a + 1.0) + (a - 1.0) * c - q) / d,
              1.0,
              2.0 * ((a - 1.0) - (a + 1.0) * c) / d,
              ((a + 1.0) - (a - 1.0) * c - q) / d };
}
}

// One octave for every 12 dB by which the shelf depth exceeds the cross-feed attenuation.
double automaticShelfCornerHz (double sampleRate, double cutoffHz, double feedbackDb, double boostDb)
{
    const double octaves = std::clamp ((-20.0 * std::log10 (shelfDepth (boostDb)) - feedbackDb) / 12.0, -10.0, 10.0);
    return std::min (sampleRate / 2.0, std::max (std::pow (2.0, octaves) * cutoffHz, 20.0));
}

void derivedAudioPlugin::calculateCoefficients()
{
    // Marked valid before the properties are read: a change stored while the
    // design runs clears the mark again and is picked up at the next block.
    coefficientsValid.store (true);

    const DesignInputs in { activeSampleRate,
                            lowpassCutoffHz.load(),
                            shelfFrequencyHz.load(),
                            feedbackDb.load(),
                            shelfBoostDb.load(),
                            approach.load(),
                            enableFc.load() };

    const double m = shelfDepth (in.boostDb);
    const double corner = shelfCorner (in);

    if (in.onePole)
        designOnePole (in, m, corner, lowpassCoeffs, shelfCoeffs);
    else
        designBilinear (in, corner, lowpassCoeffs, shelfCoeffs);
}
