/*
 * Tests Gui::MeterBallistics one frame at a time. Each advance takes a reading and moves level and
 * peak towards it, while a counter decides when displayedPeak takes the current peak. A reference
 * model in doubles is stepped alongside the meter to check it.
 */
#include "displays/MeterBallistics.h"

#include <gtest/gtest.h>

#include <limits>

TEST (MeterBallistics, StartsAtTheFloor)
{
    // level, peak and displayedPeak all start at the -100 floor.
    const Gui::MeterBallistics ballistics (60);
    EXPECT_EQ (ballistics.level, -100.0f);
    EXPECT_EQ (ballistics.peak, -100.0f);
    EXPECT_EQ (ballistics.displayedPeak, -100.0f);
    EXPECT_EQ (ballistics.peakCounter, 0);
}

TEST (MeterBallistics, RisesFastFallsSlowlyAndThePeakFallsSlower)
{
    Gui::MeterBallistics b (60);

    b.advance (0.0f);
    EXPECT_NEAR (b.level, -100.0 + 96.43260066527476, 1e-4);
    // After the first rise, the peak equals the level.
    EXPECT_EQ (b.peak, b.level);

    // Runs until the level has settled at 0, so the falling sequence below starts from a known
    // state.
    while (b.level < -1e-3f)
        b.advance (0.0f);

    // Each frame the level covers 8 % and the peak 4.3 % of what is left.
    struct Frame
    {
        double level, peak;
    };
    double level = b.level, peak = b.peak;

    for (auto frame = 0; frame < 30; ++frame)
    {
        SCOPED_TRACE (frame);
        // The reference moves the level a fixed share of the way to -60, then moves the peak
        // towards that new level. Because the peak follows more slowly from above, it stays at or
        // above the level.
        level += 0.07995558537067671 * (-60.0 - level);
        peak += (level - peak) * 0.04291172377393171;
        b.advance (-60.0f);

        EXPECT_NEAR (b.level, level, 1e-3);
        EXPECT_NEAR (b.peak, peak, 1e-3);
        EXPECT_GE (b.peak, b.level);
    }
}

TEST (MeterBallistics, ShownPeakChangesOnlyOnEveryFifthFrame)
{
    Gui::MeterBallistics b (60);
    const float values[] { -10.0f, -3.0f, 2.0f, -20.0f, -40.0f, 1.0f, -5.0f, -7.0f, -9.0f, -12.0f, 6.0f };

    for (auto frame = 1; frame <= 11; ++frame)
    {
        SCOPED_TRACE (frame);
        const auto before = b.displayedPeak;
        b.advance (values[frame - 1]);

        // Only frames 5 and 10 copy the peak into displayedPeak; every other frame leaves it as it
        // was.
        if (frame % 5 == 0)
            EXPECT_EQ (b.displayedPeak, b.peak);
        else
            EXPECT_EQ (b.displayedPeak, before);
    }
}

TEST (MeterBallistics, ANonFiniteReadingDoesNotStickInTheMeter)
{
    for (const auto bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() })
    {
        SCOPED_TRACE (bad);
        Gui::MeterBallistics b (60);
        b.advance (-20.0f);
        const auto level = b.level, peak = b.peak;

        // A non-finite reading leaves level and peak untouched, but the frame still counts: the
        // counter reads 2 after two advances.
        b.advance (bad);
        EXPECT_EQ (b.level, level);
        EXPECT_EQ (b.peak, peak);
        EXPECT_EQ (b.peakCounter, 2);

        for (auto frame = 0; frame < 60; ++frame)
            b.advance (-6.0f);
        // Finite readings afterwards reach -6 within 60 frames, so nothing non-finite was left in
        // the state.
        EXPECT_NEAR (b.level, -6.0f, 1e-3f);
    }
}
