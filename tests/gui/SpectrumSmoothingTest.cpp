/*
 * Checks that SpectrumSmoothing turns each smoothing parameter's value into a time and coefficient
 * from its tables, and that values or names it does not know leave all six settings as they were.
 * It also checks the FastDecibels conversions against std::pow over the analyser's range of
 * levels. Each case builds a fresh SpectrumSmoothing, so no state carries from one case to the
 * next.
 */
#include "displays/SpectrumSmoothing.h"
#include "displays/FastDecibels.h"

#include <gtest/gtest.h>

TEST (SpectrumSmoothing, ParameterValuesPickFromTheTables)
{
    using Settings = SpectrumSmoothing::Settings;

    // Pointers to members pick which Settings fields to check, so one loop covers all three
    // parameters.
    struct Case
    {
        const char* parameter;
        float value;
        float time, coefficient;
        float Settings::*timeField;
        float Settings::*coefficientField;
    };

    // The expected coefficients equal 1 - exp(-1 / (60 * time)); for example, a time of 0.1 s
    // gives 1 - exp(-1/6) = 0.1535183. Fractional values such as 7.5 are table entries too.
    const Case cases[] {
        { "fft_averaging", 1.0f, 0.02f, 0.5654018f, &Settings::averagingTime, &Settings::averagingWeight },
        { "fft_averaging", 2.0f, 0.1f, 0.1535183f, &Settings::averagingTime, &Settings::averagingWeight },
        { "fft_averaging", 8.0f, 1.0f, 0.0165285f, &Settings::averagingTime, &Settings::averagingWeight },
        { "fft_attack", 1.0f, 0.001f, 0.9999999f, &Settings::attackTime, &Settings::attackCoefficient },
        { "fft_attack", 7.5f, 0.075f, 0.1992626f, &Settings::attackTime, &Settings::attackCoefficient },
        { "fft_attack", 8.0f, 0.1f, 0.1535183f, &Settings::attackTime, &Settings::attackCoefficient },
        { "fft_release", 1.0f, 0.01f, 0.8111244f, &Settings::releaseTime, &Settings::releaseCoefficient },
        { "fft_release", 6.0f, 0.25f, 0.064493f, &Settings::releaseTime, &Settings::releaseCoefficient },
        { "fft_release", 11.0f, 0.5f, 0.0327839f, &Settings::releaseTime, &Settings::releaseCoefficient },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.parameter) + " " + juce::String (c.value));
        SpectrumSmoothing smoothing;
        smoothing.apply (c.parameter, c.value);
        const auto settings = smoothing.current();
        // The times must match to within a few ULPs, while the coefficients are allowed an
        // absolute 1e-6.
        EXPECT_FLOAT_EQ (settings.*(c.timeField), c.time);
        EXPECT_NEAR (settings.*(c.coefficientField), c.coefficient, 1.0e-6f);
    }
}

TEST (SpectrumSmoothing, ValuesOutsideTheTablesChangeNothing)
{
    const struct
    {
        const char* parameter;
        float inTable, outside;
    } cases[] {
        { "fft_averaging", 3.0f, 9.0f },
        { "fft_averaging", 3.0f, 0.0f },
        { "fft_attack", 4.0f, 9.0f },
        { "fft_attack", 4.0f, -1.0f },
        { "fft_release", 5.0f, 12.0f },
        { "fft_release", 5.0f, 0.0f },
        { "fft_release", 5.0f, std::numeric_limits<float>::quiet_NaN() },
        { "fft_size", 0.0f, 3.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.parameter) + " " + juce::String (c.outside));
        SpectrumSmoothing smoothing;
        smoothing.apply (c.parameter, c.inTable);
        const auto before = smoothing.current();
        smoothing.apply (c.parameter, c.outside);
        const auto after = smoothing.current();

        // Every field is compared, not just the ones the parameter governs, so an out-of-table
        // value may not disturb the others either.
        for (const auto field : { &SpectrumSmoothing::Settings::averagingTime, &SpectrumSmoothing::Settings::averagingWeight, &SpectrumSmoothing::Settings::attackTime, &SpectrumSmoothing::Settings::attackCoefficient, &SpectrumSmoothing::Settings::releaseTime, &SpectrumSmoothing::Settings::releaseCoefficient })
            EXPECT_EQ (after.*field, before.*field);
    }
}

TEST (FastDecibels, MatchTheLibraryAcrossTheAnalysersRange)
{
    // The loop steps 0.37 dB at a time in float, so the last value lies just below 30 dB rather
    // than on it.
    for (auto decibels = -130.0f; decibels <= 30.0f; decibels += 0.37f)
    {
        SCOPED_TRACE (decibels);
        const auto gain = std::pow (10.0f, decibels / 20.0f);
        // Gain is held to a relative error of 2e-5 and decibels to an absolute 1e-4.
        EXPECT_NEAR (FastDecibels::gainFromDecibels (decibels), gain, gain * 2.0e-5f);
        EXPECT_NEAR (FastDecibels::decibelsFromGain (gain), decibels, 1.0e-4f);
    }
}
