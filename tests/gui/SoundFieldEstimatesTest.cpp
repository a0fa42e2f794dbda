#include "displays/BalanceBar.h"
#include "displays/CorrelationMeter.h"
#include "displays/RmsWindow.h"
#include "displays/SmoothedLevels.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();
}

TEST (CorrelationMeter, EachPairCountsItsSignAgreementOnceLoudEnough)
{
    struct Case
    {
        float left, right, expected;
    };
    const Case cases[] {
        { 0.5f, 0.5f, 1.0f },
        { -0.02f, -0.3f, 1.0f },
        { 0.5f, -0.5f, -1.0f },
        { -0.7f, 0.02f, -1.0f },
        // Both must be loud enough for their product to pass 0.0001.
        { 0.009f, 0.009f, 0.0f },
        { 0.5f, 0.0001f, 0.0f },
        { 0.00005f, 0.00005f, 0.0f },
        { 0.0f, 0.0f, 0.0f },
        { 0.8f, 0.0f, 0.0f },
        { notANumber, 0.5f, 0.0f },
        { infinity, 0.5f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.left << ", " << c.right);
        EXPECT_EQ (CorrelationMeter::sampleSign (c.left, c.right), c.expected);
    }
}

TEST (CorrelationMeter, FollowsTheSignalAndDecaysOverSilence)
{
    // The vectorscope and polar sample view weigh a new mean 0.05, the
    // polar level view 0.15; both settle at the ends and fall back to 0
    // once 512 quiet pairs have replaced the history.
    for (const auto weight : { 0.05f, 0.15f })
    {
        SCOPED_TRACE (weight);
        CorrelationMeter meter (weight);

        for (int i = 0; i < 1000; ++i)
            meter.push (0.5f, 0.5f);
        EXPECT_GT (meter.value(), 0.99f);

        for (int i = 0; i < 256; ++i)
            meter.push (0.00001f, 0.00001f);
        EXPECT_GT (meter.value(), 0.4f);
        EXPECT_LT (meter.value(), 0.6f);

        for (int i = 0; i < 1000; ++i)
            meter.push (0.0f, 0.0f);
        EXPECT_NEAR (meter.value(), 0.0f, 0.001f);

        for (int i = 0; i < 1000; ++i)
            meter.push (0.3f, -0.6f);
        EXPECT_LT (meter.value(), -0.99f);

        meter.clear();
        EXPECT_EQ (meter.value(), 0.0f);
        meter.push (0.5f, 0.5f);
        EXPECT_NEAR (meter.value(), weight / 512.0f, 1.0e-7f);
    }
}

TEST (CorrelationMeter, FirstStepsMatchTheSmoothingFormula)
{
    // After n equal-sign pairs from a cleared meter the mean is n / 512 and
    // the smoothed value follows c = (1 - w) c + w m.
    CorrelationMeter meter (0.15f);
    auto expected = 0.0;
    for (int n = 1; n <= 40; ++n)
    {
        meter.push (0.5f, 0.5f);
        expected = 0.85 * expected + 0.15 * n / 512.0;
    }
    EXPECT_NEAR (meter.value(), expected, 1.0e-5);
}

TEST (RmsWindow, IsTheRmsOfTheLast128ValuesOfEachChannel)
{
    RmsWindow window;
    auto gains = window.push (1.0f, -0.5f);
    EXPECT_NEAR (gains.left, std::sqrt (1.0f / 128.0f), 1.0e-6f);
    EXPECT_NEAR (gains.right, std::sqrt (0.25f / 128.0f), 1.0e-6f);

    for (int i = 0; i < 300; ++i)
        gains = window.push (i % 2 == 0 ? 0.6f : -0.6f, 0.0f);
    EXPECT_NEAR (gains.left, 0.6f, 1.0e-5f);
    EXPECT_EQ (gains.right, 0.0f);

    // Scaling the stored values scales the RMS; the next pair then
    // replaces the oldest of them.
    window.scale (0.5f);
    gains = window.push (0.3f, 0.0f);
    EXPECT_NEAR (gains.left, 0.3f, 1.0e-5f);

    window.clear();
    gains = window.push (0.0f, 0.0f);
    EXPECT_EQ (gains.left, 0.0f);
}

TEST (BalanceBar, FollowsTheLevelsAndRestsInTheCentreWhenSilent)
{
    // Left only settles at -1, right only at +1, equal levels at 0.
    const std::tuple<float, float, float> steady[] { { 0.4f, 0.0f, -1.0f }, { 0.0f, 0.02f, 1.0f }, { 0.3f, 0.3f, 0.0f }, { 0.3f, 0.1f, -0.5f } };
    for (const auto& [left, right, expected] : steady)
    {
        SCOPED_TRACE (testing::Message() << left << ", " << right);
        auto value = 0.0f;
        for (int i = 0; i < 200; ++i)
            value = BalanceBar::follow (value, left, right);
        EXPECT_NEAR (value, expected, 1.0e-4f);
    }

    // Silence decays by 0.85 per update; a broken reading starts afresh.
    EXPECT_FLOAT_EQ (BalanceBar::follow (0.8f, 0.0f, 0.0f), 0.68f);
    EXPECT_EQ (BalanceBar::follow (notANumber, 0.1f, 0.2f), 0.0f);
    EXPECT_EQ (BalanceBar::follow (0.5f, infinity, 0.2f), 0.0f);
}

TEST (SmoothedLevels, FollowEachChannelAndSkipSamplesThatAreNotFinite)
{
    SmoothedLevels levels;
    levels.push (-0.5f, 0.2f);
    EXPECT_FLOAT_EQ (levels.left, 0.05f);
    EXPECT_FLOAT_EQ (levels.right, 0.02f);

    for (int i = 0; i < 300; ++i)
        levels.push (0.4f, -0.1f);
    EXPECT_NEAR (levels.left, 0.4f, 1.0e-5f);
    EXPECT_NEAR (levels.right, 0.1f, 1.0e-5f);

    // One bad sample would otherwise leave the balance without a value
    // until the view is restarted.
    levels.push (notANumber, infinity);
    EXPECT_NEAR (levels.left, 0.4f, 1.0e-5f);
    EXPECT_NEAR (levels.right, 0.1f, 1.0e-5f);
}
