/*
 * Tests the engine's level regulation, mostly by calling `regulateLevels` on a default engine with
 * chosen input and output blocks and reading the regulator and limiter gains. They check the
 * gain's smoothing towards the −12 dB clamp on silence, unity gain when output equals input, the
 * +12 dB clamp, the limiter's instant attack and geometric release, and that `stepImpl` leaves
 * every regulation state untouched while `regulate` is off.
 */
#include "EngineTestSupport.h"
#include "derivedAudioPlugin.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine_test;

namespace
{
Array filled (std::size_t frames, double left, double right)
{
    Array a (frames, 2);
    std::fill (a.column (0), a.column (0) + frames, left);
    std::fill (a.column (1), a.column (1) + frames, right);
    return a;
}

// Both channels get the same sine, advancing 0.05 radians per frame.
Array sine (std::size_t frames, double amplitude)
{
    Array a (frames, 2);
    for (std::size_t i = 0; i < frames; ++i)
        a (i, 0) = a (i, 1) = amplitude * std::sin (0.05 * static_cast<double> (i));
    return a;
}
}

TEST (LevelRegulation, SilenceDrivesTheGainTowardsTheLowerClamp)
{
    derivedAudioPlugin engine;
    const auto quiet = filled (256, 0.0, 0.0);
    double expected = 1.0;
    for (int block = 0; block < 3; ++block)
    {
        auto y = quiet;
        engine.regulateLevels (quiet, y);
        // Each block moves the gain one tenth of the way to −12 dB, a factor of about 0.251: after
        // the first block 0.9 + 0.0251 ≈ 0.925.
        expected = 0.9 * expected + 0.1 * dbToGain (-12.0);
        EXPECT_NEAR (engine.regulatorGain[0], expected, 1e-12);
        EXPECT_NEAR (engine.regulatorGain[1], expected, 1e-12);
    }
}

TEST (LevelRegulation, AnUnchangedSignalKeepsUnityGain)
{
    derivedAudioPlugin engine;
    const auto x = sine (512, 0.5);
    for (int block = 0; block < 5; ++block)
    {
        auto y = x;
        // With output equal to input the measured ratio is one, so the gain stays at 1 and the
        // sample is passed unchanged.
        engine.regulateLevels (x, y);
        EXPECT_NEAR (engine.regulatorGain[0], 1.0, 1e-12);
        EXPECT_NEAR (y (100, 0), x (100, 0), 1e-12);
    }
}

TEST (LevelRegulation, TheGainClampsAtTwelveDecibels)
{
    derivedAudioPlugin engine;
    // With no RMS smoothing only this block's levels count; output at a tenth of the input asks
    // for +20 dB, which clamps to +12.
    engine.rmsSmoother = 0.0;
    const auto x = sine (512, 0.5);
    auto y = sine (512, 0.05);
    engine.regulateLevels (x, y);
    EXPECT_NEAR (engine.regulatorGain[0], 0.9 + 0.1 * dbToGain (12.0), 1e-12);
}

TEST (LevelRegulation, TheLimiterAttacksAtOnceAndReleasesGeometrically)
{
    derivedAudioPlugin engine;
    engine.peakSmoother = 1.0; // keep the regulator gain at 1

    // Left peaks at 2.0 and needs gain 0.5 to reach 1; right at 0.5 is already below 1 and keeps
    // gain 1.
    auto loud = filled (64, 2.0, 0.5);
    engine.regulateLevels (loud, loud);
    EXPECT_NEAR (engine.limiterGain[0], 0.5, 1e-12);
    EXPECT_NEAR (engine.limiterGain[1], 1.0, 1e-12);
    EXPECT_LE (loud (0, 0), 1.0);

    auto moderate = filled (64, 0.5, 0.5);
    engine.regulateLevels (moderate, moderate);
    // Release moves a fifth of the way from the old gain: 0.2 · 0.5 + 0.8 · 1 = 0.9.
    EXPECT_NEAR (engine.limiterGain[0], 0.2 * 0.5 + 0.8 * 1.0, 1e-12);
}

TEST (LevelRegulation, StatesStayFrozenWhileRegulationIsOff)
{
    derivedAudioPlugin engine;
    engine.sampleRate = 44100.0;
    engine.resetImpl();

    const auto input = noise (2048, 3);
    Array out;
    engine.stepImpl (toArray (input, 0, 1024), out);
    // Gains and RMS state after one regulated block; the unregulated block must leave all three
    // exactly equal.
    const auto gain = engine.regulatorGain;
    const auto rms = engine.inputRmsState;
    const auto limiter = engine.limiterGain;

    engine.regulate = false;
    engine.stepImpl (toArray (input, 1024, 1024), out);
    EXPECT_EQ (engine.regulatorGain, gain);
    EXPECT_EQ (engine.inputRmsState, rms);
    EXPECT_EQ (engine.limiterGain, limiter);
}
