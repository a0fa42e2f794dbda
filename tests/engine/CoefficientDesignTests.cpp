/*
 * Checks the filter coefficients that derivedAudioPlugin designs. It covers the reference values
 * for both approaches, a flat shelf at zero boost, a flat gain for a negative boost in one-pole
 * mode, clamping at Nyquist, and redesign deferred until applyPropertyChanges. Coefficients are
 * six values read as b0, b1, b2, a0, a1, a2, with a0 equal to 1. engineAt sets the rate and calls
 * resetImpl, which leaves designed coefficients, and the tests then change fields and call
 * calculateCoefficients.
 */
#include "CoefficientDesign.h"
#include "derivedAudioPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
using Coefficients = derivedAudioPlugin::Coefficients;

std::unique_ptr<derivedAudioPlugin> engineAt (double rate)
{
    auto engine = std::make_unique<derivedAudioPlugin>();
    engine->sampleRate = rate;
    engine->resetImpl();
    return engine;
}

// Evaluates the biquad at z = 1, where every tap adds. The next function uses z = -1, where the b1
// and a1 terms flip sign. c[3] stands in as the leading 1.
double gainAtDc (const Coefficients& c) { return (c[0] + c[1] + c[2]) / (1.0 + c[4] + c[5]); }
double gainAtNyquist (const Coefficients& c) { return (c[0] - c[1] + c[2]) / (1.0 - c[4] + c[5]); }

void expectCoefficients (const Coefficients& actual, const Coefficients& expected)
{
    // A tolerance of 5e-8, because the expected values are given to seven decimals.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR (actual[i], expected[i], 5e-8) << "coefficient " << i;
}
}

TEST (CoefficientDesign, DefaultsMatchTheReferenceValuesInBothFamilies)
{
    auto engine = engineAt (44100.0);
    EXPECT_NEAR (automaticShelfCornerHz (44100.0, 700.0, 6.0, 2.0), 1094.40, 0.005);

    SCOPED_TRACE ("bilinear");
    expectCoefficients (engine->lowpassCoeffs, { 0.0238242, 0.0238242, 0.0, 1.0, -0.9049289, 0.0 });
    expectCoefficients (engine->shelfCoeffs, { 1.2380588, -2.1355192, 0.9208184, 1.0, -1.6939012, 0.7172592 });
    EXPECT_NEAR (gainAtDc (engine->shelfCoeffs), 1.0, 1e-12);
    // The default shelf keeps unity gain at DC and reaches +2 dB at Nyquist, that is 10^(2/20) ≈
    // 1.2589.
    EXPECT_NEAR (gainAtNyquist (engine->shelfCoeffs), std::pow (10.0, 2.0 / 20.0), 1e-12);

    SCOPED_TRACE ("one-pole");
    engine->approach = true;
    engine->calculateCoefficients();
    // In one-pole mode b2 and a2 are zero, so both filters are first order.
    expectCoefficients (engine->lowpassCoeffs, { 0.0949210, 0.0, 0.0, 1.0, -0.9050790, 0.0 });
    expectCoefficients (engine->shelfCoeffs, { 1.2215426, -1.0771659, 0.0, 1.0, -0.8556233, 0.0 });
    EXPECT_NEAR (gainAtDc (engine->shelfCoeffs), 1.0, 1e-12);
}

TEST (CoefficientDesign, NoBoostGivesAFlatShelfAndTheHighestAutomaticCorner)
{
    auto engine = engineAt (44100.0);
    engine->shelfBoostDb = 0.0;
    engine->calculateCoefficients();

    const auto& s = engine->shelfCoeffs;
    // With zero boost the numerator equals the denominator: b0 = 1, b1 = a1 and b2 = a2, so the
    // gain is 1 at every frequency.
    EXPECT_DOUBLE_EQ (s[0], 1.0);
    EXPECT_DOUBLE_EQ (s[1], s[4]);
    EXPECT_DOUBLE_EQ (s[2], s[5]);
    EXPECT_EQ (automaticShelfCornerHz (44100.0, 700.0, 6.0, 0.0), 22050.0);
    EXPECT_EQ (automaticShelfCornerHz (44100.0, 10.0, 6.0, 0.0), 10240.0);
}

TEST (CoefficientDesign, NegativeBoostInOnePoleModeIsAFlatGain)
{
    auto engine = engineAt (48000.0);
    engine->approach = true;
    engine->shelfBoostDb = -6.0;
    engine->calculateCoefficients();

    // -6 dB is a linear gain of about 0.501, and it must hold at both DC and Nyquist.
    const double expected = std::pow (10.0, -6.0 / 20.0);
    EXPECT_NEAR (gainAtDc (engine->shelfCoeffs), expected, 1e-12);
    EXPECT_NEAR (gainAtNyquist (engine->shelfCoeffs), expected, 1e-12);
}

TEST (CoefficientDesign, CornersAboveNyquistClampToIt)
{
    auto engine = engineAt (44100.0);
    engine->enableFc = true;

    engine->shelfFrequencyHz = 22050.0;
    engine->calculateCoefficients();
    const auto atNyquist = engine->shelfCoeffs;

    engine->shelfFrequencyHz = 30000.0;
    engine->calculateCoefficients();
    // A 30 kHz corner must give exactly the coefficients designed at 22050 Hz.
    EXPECT_EQ (engine->shelfCoeffs, atNyquist);

    // A low-pass cutoff at Nyquist passes everything at the cross-feed gain, pole at -1.
    engine->lowpassCutoffHz = 25000.0;
    engine->calculateCoefficients();
    const double g = std::pow (10.0, -6.0 / 20.0);
    // With b0 = b1 = g and a1 = 1, the DC gain is (g + g) / (1 + 1) = g.
    EXPECT_NEAR (engine->lowpassCoeffs[0], g, 1e-12);
    EXPECT_NEAR (engine->lowpassCoeffs[1], g, 1e-12);
    EXPECT_NEAR (engine->lowpassCoeffs[4], 1.0, 1e-12);
}

// The listener stores a value and then announces it; the audio thread
// redesigns at the next block boundary, and only for a change that asks for it.
TEST (CoefficientDesign, AnAnnouncedChangeRedesignsAtTheNextBlockOnlyWhenItShapesTheFilters)
{
    for (const bool needsRedesign : { false, true })
    {
        SCOPED_TRACE (needsRedesign ? "shapes the filters" : "a gain");
        auto engine = engineAt (44100.0);
        engine->initState = 1;
        const auto before = engine->lowpassCoeffs;

        engine->lowpassCutoffHz = 1000.0;
        // The argument says whether the change needs a redesign. Until applyPropertyChanges runs,
        // the coefficients must stay as they were.
        engine->propertyChanged (needsRedesign);
        EXPECT_EQ (engine->lowpassCoeffs, before);

        engine->applyPropertyChanges();
        // The coefficients change exactly when the announced change asked for a redesign.
        EXPECT_EQ (engine->lowpassCoeffs != before, needsRedesign);
    }

    // Several changes between two blocks: one redesign, for the last value.
    auto engine = engineAt (44100.0);
    engine->initState = 1;
    for (double cutoff : { 800.0, 900.0, 1000.0 })
    {
        engine->lowpassCutoffHz = cutoff;
        engine->propertyChanged (true);
    }
    engine->applyPropertyChanges();
    auto fresh = engineAt (44100.0);
    fresh->lowpassCutoffHz = 1000.0;
    fresh->calculateCoefficients();
    // Matching a fresh design at 1000 Hz shows that the last stored cutoff is the one used.
    EXPECT_EQ (engine->lowpassCoeffs, fresh->lowpassCoeffs);
}
